/*
 * Checks how services are registered, found and lost across the global, scene and object locators.
 * A service may be handed over as a shared pointer, which the locator keeps alive, or by
 * reference, in which case its own lifetime decides. Lookups that fail are reported differently by
 * each way of asking.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "sdk/core/services/Bootstrapper.h"
#include "sdk/core/services/IGlobalService.h"
#include "tests/support/LogWatch.h"

namespace Kivra {

// Declared outside the unnamed namespace; the messages below spell its name as Kivra.IGreeter.
struct IGreeter : IGlobalService<IGreeter> {
    std::string name;
};

namespace {

using namespace testing;

struct Greeter final : Entity, IGreeter {};

std::shared_ptr<IGreeter> MakeGreeter(std::string name) {
    const auto greeter = std::make_shared<Greeter>();
    greeter->name = std::move(name);
    return greeter;
}

TEST(ServiceLocator, KeepsTheFirstRegistrationAcrossSceneLoads) {
    IGreeter::Register(MakeGreeter("first"));
    // A duplicate is logged and dropped, not swapped in.
    IGreeter::Register(MakeGreeter("second"));
    EXPECT_EQ(LogWatch::Take("ServiceManager.Register: Service of type Kivra.IGreeter already registered"), 1);

    Scenes::Register("Empty", [] {});
    Scenes::Load("Empty");
    EXPECT_EQ(IGreeter::Global()->name, "first");
    // The scene loaded above builds nothing, so the one object left is that of the global locator.
    EXPECT_EQ(Scenes::ObjectCount(), 1);

    DestroyImmediately(Scenes::FindObject("ServiceLocator [Global]"));
    EXPECT_FALSE(IGreeter::Exist());
}

TEST(ServiceLocator, AServiceThatIsMissingOrGoneIsReportedEachWay) {
    {
        // Registered by reference and destroyed at the end of the block, so the locator must then
        // treat it as missing.
        Greeter shortLived;
        IGreeter::Register(shortLived);
    }
    ServiceLocator& global = ServiceLocator::Global();
    Lifetime notAGreeter;
    engine::Ref<IGreeter> greeter;
    EXPECT_THROW(global.Register(std::type_identity<IGreeter>(), notAGreeter), std::invalid_argument);
    EXPECT_THAT([&] { global.Get<IGreeter>(); },
                ThrowsMessage<std::invalid_argument>(StrEq("Could not resolve type 'Kivra.IGreeter'.")));
    EXPECT_THROW(global.Get(greeter), std::invalid_argument);
    // Exist and Global are both asked, and together they log a single line.
    EXPECT_FALSE(IGreeter::Exist());
    EXPECT_FALSE(IGreeter::Global());
    EXPECT_EQ(LogWatch::Take("IGreeter is null!"), 1);
}

TEST(ServiceLocator, AMissClimbsToTheParentTheSceneAndTheGlobalLocator) {
    ServiceLocator& scene = SceneObject::Create("Scene").AddComponent<ServiceLocatorScene>().Container();
    ServiceLocator& parent = SceneObject::Create("Parent").AddComponent<ServiceLocator>();
    // "Between" has no locator, so the climb must pass over it.
    ServiceLocator& child = parent.Object().AddChild("Between").AddChild("Child").AddComponent<ServiceLocator>();
    SceneObject::Create("Second").AddComponent<ServiceLocatorScene>();
    EXPECT_EQ(LogWatch::Take("already configured for this scene"), 1);
    EXPECT_FALSE(child.TryGet<IGreeter>());

    // Goes from the farthest locator to the nearest, so each registration hides the one before. In
    // the opposite order the parent would answer every time.
    for (ServiceLocator* nearest : {&ServiceLocator::Global(), &scene, &parent}) {
        nearest->Register(MakeGreeter(nearest->Object().Name()));
        EXPECT_EQ(child.Get<IGreeter>().name, nearest->Object().Name());
    }
    // The search only climbs: the scene does not see the parent's service.
    EXPECT_EQ(scene.Get<IGreeter>().name, "Scene");
}

}  // namespace
}  // namespace Kivra
