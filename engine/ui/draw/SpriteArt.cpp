/*
 * Reads a sprite's SVG text and takes its size, slice borders and pixel limit from attributes of
 * the root element. `Find` is the way in, and keeps each result by name, failures included, so
 * that a bad picture is neither read nor logged again.
 */
#include "engine/ui/draw/SpriteArt.h"

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"

namespace engine::ui {
namespace {

/// The numbers in an attribute of the root element; none when it is missing.
std::vector<float> RootNumbers(std::string_view document, std::string_view attribute) {
    // The bound turns a missing root into an empty view, where `substr` would otherwise throw.
    std::string_view root = document.substr(std::min(document.find("<svg"), document.size()));
    root = root.substr(0, root.find('>'));
    const std::string opening = fmt::format("{}=\"", attribute);
    const std::size_t start = root.find(opening);
    if (start == std::string_view::npos) return {};

    const std::string_view rest = root.substr(start + opening.size());
    std::vector<float> numbers;
    for (const std::string_view word : strings::Split(rest.substr(0, rest.find('"')), ' ')) {
        // Words that are no numbers are dropped, so callers check the count before they index.
        if (const auto number = strings::ParseFloat(word)) numbers.push_back(*number);
    }
    return numbers;
}

std::optional<SpriteArt> Load(const std::string& name) {
    SpriteArt art{.document = Resources::Read(name + ".svg").value_or("")};
    const std::vector<float> viewBox = RootNumbers(art.document, "viewBox");
    if (viewBox.size() != 4 || viewBox[2] <= 0 || viewBox[3] <= 0) {
        Log::Error("The sprite '{}' is missing, or has no view box.", name);
        return std::nullopt;
    }
    art.size = {viewBox[2], viewBox[3]};

    if (const std::vector<float> slice = RootNumbers(art.document, "data-slice"); slice.size() == 4) {
        // The attribute lists left, top, right, bottom.
        art.nearBorder = {slice[0], slice[3]};
        art.farBorder = {slice[2], slice[1]};
    }
    if (const std::vector<float> most = RootNumbers(art.document, "data-most-pixels"); most.size() == 1) {
        // At least 1, because 0 would mean no limit.
        art.mostPixels = std::max(most[0], 1.0f);
    }
    return art;
}

}  // namespace

const SpriteArt* SpriteArt::Find(const Sprite& sprite) {
    static PerRun<std::unordered_map<std::string, std::optional<SpriteArt>>> loaded;
    const auto [entry, isNew] = loaded->try_emplace(sprite.Name());
    if (isNew) entry->second = Load(sprite.Name());
    // The map's elements stay in place when it grows, so pointers handed out earlier remain valid.
    return entry->second ? &*entry->second : nullptr;
}

}  // namespace engine::ui
