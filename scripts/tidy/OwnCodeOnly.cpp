// A plug-in for clang-tidy, built by scripts/tidy.sh.

#include <clang-tidy/ClangTidyCheck.h>
#include <clang-tidy/ClangTidyModule.h>
#include <clang-tidy/ClangTidyModuleRegistry.h>

namespace {

using namespace clang;

/// Reports nothing itself, but keeps the other checks out of the system's headers. They would spend nine tenths of
/// their time there, on findings that are then thrown away.
class OwnCodeOnly final : public tidy::ClangTidyCheck {
public:
    using ClangTidyCheck::ClangTidyCheck;

    void registerMatchers(ast_matchers::MatchFinder* finder) override {
        finder->addMatcher(ast_matchers::translationUnitDecl(), this);
    }

    /// The unit is matched before anything in it is visited, so its scope can still be narrowed here.
    void check(const ast_matchers::MatchFinder::MatchResult& result) override {
        std::vector<Decl*> own;
        for (Decl* declaration : result.Context->getTranslationUnitDecl()->noload_decls()) {
            if (!result.SourceManager->isInSystemHeader(declaration->getLocation())) own.push_back(declaration);
        }
        result.Context->setTraversalScope(own);
    }
};

class Module final : public tidy::ClangTidyModule {
    void addCheckFactories(tidy::ClangTidyCheckFactories& factories) override {
        factories.registerCheck<OwnCodeOnly>("quarrow-own-code-only");
    }
};

const tidy::ClangTidyModuleRegistry::Add<Module> kRegistration("quarrow", "Speeds up the other checks.");

}  // namespace
