/*
 * Parses the floor table and answers from it which waterfall suits an eCPM and what floor a unit
 * has in a waterfall. Parse replaces the whole table, takes in the rows line by line and then
 * builds the sorted columns. GetWaterFall looks at the format's reference row, GetFloor searches
 * the rows by unit id, and the sorted columns serve the debug functions. They share the per-run
 * `table`, so before a parse GetFloor gives 0 and GetWaterFall gives Default.
 */
#include "sdk/ads/waterfall/WaterfallManager.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/core/EnumName.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "sdk/ads/waterfall/RemoteConfigHelper.h"

namespace Kivra::Advertisement::Max::WaterfallManager {
namespace {

using enum EWaterfallType;

// The order is that of the cells in a line, counted after the tag and the id: cell 2 is Default,
// cell 4 is Wf1. Reordering it would assign floors to other waterfalls.
constexpr std::array kColumns{Default, Default1, Wf1, Wf2, Wf3, Wf4, Wf5, Wf6};
constexpr std::size_t kFirstFloorCell = 2;

struct Row {
    std::string id;
    EAdFormat format;
    Floors floors;
};

struct UnitFloor {
    std::string id;
    float floor;
};

// `reference` is a copy, so growth of the row list cannot invalidate it. A later row with the same
// id changes it only if that row's tag also ends in "_M" and its format is the same.
struct FormatTable {
    std::optional<Row> reference;
    /// Each column from its highest floor down.
    std::map<EWaterfallType, std::vector<UnitFloor>> columns;
};

struct Table {
    bool isLoaded = false;
    std::vector<Row> rows;
    FormatTable interstitial;
    FormatTable rewarded;

    FormatTable& Of(EAdFormat format) {
        if (!EAdFormatExtension::IsFullScreen(format)) throw std::out_of_range("format");
        return format == EAdFormat::Interstitial ? interstitial : rewarded;
    }
};

PerRun<Table> table;

Floors ParseFloors(std::span<const std::string_view> cells) {
    Floors floors;
    for (std::size_t i = 0; i < std::min(cells.size(), kColumns.size()); ++i) {
        // An unreadable cell leaves its column out of the map but still uses up its position, so
        // the cells after it keep their own columns.
        if (const std::optional<float> floor = strings::ParseFloat(cells[i])) floors[kColumns[i]] = *floor;
    }
    return floors;
}

void ParseLine(std::string_view line) {
    const std::vector<std::string_view> cells = strings::Split(line, ',');
    // Drops blank lines and those without a single floor cell.
    if (cells.size() <= kFirstFloorCell) return;
    const std::string tag = strings::ToUpper(strings::Trim(cells[0]));
    const std::string id(strings::Trim(cells[1]));
    const bool isInterstitial = tag.starts_with("INTER");
    if (id.empty() || !(isInterstitial || tag.starts_with("REWARD"))) return;

    const Row row{id, isInterstitial ? EAdFormat::Interstitial : EAdFormat::RewardedVideo,
                  ParseFloors(std::span(cells).subspan(kFirstFloorCell))};
    // Ids stay unique in the rows: a repeated id overwrites the earlier row in place, format
    // included.
    const auto earlier = std::ranges::find(table->rows, id, &Row::id);
    (earlier == table->rows.end() ? table->rows.emplace_back() : *earlier) = row;
    // With several "_M" rows for one format, the last one read becomes the reference.
    if (tag.ends_with("_M")) table->Of(row.format).reference = row;
}

void BuildWfDictFromTable() {
    for (FormatTable* format : {&table->interstitial, &table->rewarded}) {
        // Clearing first keeps a rebuild from listing units twice. It also creates all the
        // columns, so after a parse the map itself is never empty, though a column may be.
        for (const EWaterfallType column : kColumns) format->columns[column].clear();
    }
    for (const Row& row : table->rows) {
        for (const auto& [column, floor] : row.floors) {
            std::vector<UnitFloor>& units = table->Of(row.format).columns[column];
            // Under the descending order, upper_bound finds the first smaller floor. A new 2 in 4,
            // 2, 1 goes between the 2 and the 1, so units with equal floors keep the order of
            // their rows.
            units.insert(std::ranges::upper_bound(units, floor, std::greater(), &UnitFloor::floor), {row.id, floor});
        }
    }
}

/// Up to three decimals.
std::string FloorText(float floor) {
    std::string text = fmt::format("{:.3f}", floor);
    // The fixed three decimals guarantee a point, which protects the zeros of whole numbers:
    // "10.000" becomes "10." and then "10", and "0.500" becomes "0.5".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return fmt::format("<color=#98FB98>{}</color>", text);
}

std::string DescribeColumns(const FormatTable& format) {
    if (format.columns.empty()) return "<color=#FF6B6B><i>(empty)</i></color>\n";
    std::string text = "<b><color=#87CEEB>WaterfallType        Floor (by AdUnitId)</color></b>\n";
    for (const auto& [column, units] : format.columns) {
        if (!units.empty()) text += fmt::format("<color=#FFA500>- {}</color>\n", EnumName(column));
        for (const auto& [id, floor] : units) {
            text += fmt::format("  <color=#E6E6FA>{:28}</color> {}\n", id, FloorText(floor));
        }
    }
    return text;
}

std::string DescribeReferenceFloors(const FormatTable& format) {
    if (!format.reference) return "<color=#FF6B6B><i>(none)</i></color>\n";
    std::string text =
        "<b><color=#87CEEB>WaterfallType        Floor</color></b>\n"
        "<color=#808080>-------------------- -----</color>\n";
    for (const auto& [column, floor] : format.reference->floors) {
        text += fmt::format("<color=#E6E6FA>{:20}</color> {}\n", EnumName(column), FloorText(floor));
    }
    return text;
}

std::string Describe(std::string_view heading, const FormatTable& format) {
    return fmt::format(
        "\n<size=30><b>{}</b></size>\n<color=#FFD700>Identifier:</color> {}\n{}"
        "\n<b><color=#DDA0DD>Identifier Floors:</color></b>\n{}",
        heading, format.reference ? format.reference->id : "<color=#FF6B6B>(none)</color>", DescribeColumns(format),
        DescribeReferenceFloors(format));
}

}  // namespace

void InitFloor() {
    if (table->isLoaded) return;
    const std::string text = RemoteConfigUtility::GetRemoteConfigData(RemoteConfigHelper::AD_UNIT_FLOOR_TABLE_KEY, "");
    // An empty text leaves isLoaded false, so a later call asks remote configuration again.
    if (!text.empty()) Parse(text);
}

// Discards the rows, references and columns of an earlier parse. isLoaded becomes true even if no
// line is usable, and InitFloor then leaves the table alone.
void Parse(std::string_view csvData) {
    *table = {.isLoaded = true};
    for (const std::string_view line : strings::Split(csvData, '\n')) ParseLine(line);
    BuildWfDictFromTable();
}

double GetFloor(const std::string& adUnitId, EWaterfallType waterfallType) {
    const auto row = std::ranges::find(table->rows, adUnitId, &Row::id);
    if (row == table->rows.end()) return 0;
    const auto floor = row->floors.find(waterfallType == None ? Default : waterfallType);
    return floor == row->floors.end() ? 0 : floor->second;
}

EWaterfallType GetWaterFall(EAdFormat format, float rev) {
    const std::optional<Row>& reference = table->Of(format).reference;
    return reference ? GetNearestWf(reference->floors, rev) : Default;
}

EWaterfallType GetNearestWf(const Floors& floors, float rev) {
    if (floors.empty()) return Default;
    // Default and Default1 sort before Wf1, so the search starts past them. If the row has no Wf
    // floor, it starts at the beginning and compares the default columns instead.
    const auto firstWf = floors.lower_bound(Wf1);
    auto best = firstWf == floors.end() ? floors.begin() : firstWf;
    for (auto candidate = best; candidate != floors.end(); ++candidate) {
        // With floors 0.5, 1 and 2 for Wf1 to Wf3 and a `rev` of 1.5, Wf2 and Wf3 are both 0.5
        // away, and `<=` lets Wf3 win.
        if (std::abs(candidate->second - rev) <= std::abs(best->second - rev)) best = candidate;
    }
    return best->first;
}

void ForceRefreshSorting() {
    if (!table->rows.empty()) BuildWfDictFromTable();
}

bool IsSortingWorking() {
    const auto isSorted = [](const auto& column) {
        return std::ranges::is_sorted(column.second, std::greater(), &UnitFloor::floor);
    };
    // Empty columns count as sorted, so this is also true before a parse.
    return std::ranges::all_of(table->interstitial.columns, isSorted) &&
           std::ranges::all_of(table->rewarded.columns, isSorted);
}

std::string GetDebugInfo() {
    std::string text = Describe("<color=#32CD32>[Interstitial]</color>", table->interstitial) +
                       Describe("<color=#FF69B4>[Rewarded]</color>", table->rewarded);
    // Each description ends in a line break; this removes the last one.
    text.pop_back();
    return text;
}

}  // namespace Kivra::Advertisement::Max::WaterfallManager
