/*
 * Holds the wording of the reminders in two compile-time tables. The daily table has no order: the
 * planner draws from it without repeats for one hour of the day, and needs at least as many texts
 * as it plans days. The come-back table is read by position: entries 0 and 1 belong to the first
 * day, 2 and 3 to the second, and so on up to 8 and 9. Moving an entry there moves its text to
 * another day.
 */
#pragma once

#include <array>
#include <string_view>

namespace Tamsel::Feature::NotificationSystem {

// Owns no text. The tables here point at string literals, which last as long as the program; a
// content built from other strings is valid only while those strings live.
struct NotificationContent {
    std::string_view title;
    std::string_view body;
};

// Each bullet in these texts is followed by an invisible variation selector, which belongs to the text.
// clang-format off

inline constexpr std::array<NotificationContent, 7> kDailyContents{{
    {"🧩 Time to WIN Big! 🚀", "🚨 (ﾞｏﾞ) Twist puzzles & grab REWARDS! 🎁 Let's gooo! 💥"},
    {"💡 NEW Daily Challenge! 🎯", "(ﾉ･｀･ﾉ)🧠 Beat today's level & earn SHINY prizes! 💎🔥"},
    {"🎁 CLAIM Your Bonus Now! 🧠", "(｡･･｡) 🎮 Open up for rewards + puzzles! 🚀💥"},
    {"🚨 Don't MISS Puzzle Time! 🔧", "🚀(ง •️_•️)ง Solve, screw, and DOMINATE today's challenge! 🎮💎"},
    {"✨ Solve. WIN. Repeat! 💎", "(｡•️💗-)✨ 🧩 Tap in and MASTER the game! 🎁🔥"},
    {"🧠 BIG Brain Time! 🧩", "💡 ( •️ ω •️ )✨ Solve today's puzzle & WIN awesome rewards! 🎁💥"},
    {"🎮 Puzzle Mode: ON! 🚀", "(ด｡･＋･｡)ด Tap now, solve fast & UNLOCK epic prizes! 💎✨"},
}};

/// Two for each come-back day, in the order of the days.
inline constexpr std::array<NotificationContent, 10> kComeBackContents{{
    {"🧩 We Miss You! 💖", "😪 (｡•️･ﾟ•️｡) Come back and WIN daily rewards now! 🎁✨"},
    {"🎁 Daily Fun Awaits! 🚀", "🧩 (ﾉ･｀･ﾉ)💨 Let's twist puzzles & grab your BONUS! 💎💥"},
    {"🔧 Still Screwing Around? 🧠", "🎮 (ﾞ･ﾟ･ﾞ) Return now to SOLVE and CLAIM your rewards! 🎁💥"},
    {"💡 Time to Puzzle UP! 🧩", "🧠 (ﾞ０･_０･) Your brain misses the challenge — let's GO! 💥🎯"},
    {"🚨 Long Time, No Solve! 🧩", "🎁 (ﾉ･- ﾞ – ･) We SAVED a bonus just for YOU! 🔥💎"},
    {"🎮 Come Back & WIN! 💎", "✨ (･／･) Rejoin the FUN — puzzles & prizes await! 🧠💖"},
    {"🧠 Your Puzzle Skills Miss You! 💞", "🔧 (ช･ﾟ･) Tap in to reconnect, solve, and SHINE again! 🎁✨"},
    {"🔓 Unlock FUN Again! 🧩", "(｡•️･／•️｡) Don't miss the puzzles you USED TO master! 🚀💡"},
    {"💥 ONE LAST CHANCE! 🎁", "🚨 (･／°･／･)･ Get your COMEBACK bonus before it's GONE! 🧩🔥"},
    {"✨ We Saved Your Spot! 🧠", "💖 (｡･／ﾞ ･／･)｡･ Come back to SOLVE & claim your treasure! 💎✨"},
}};

// clang-format on

}  // namespace Tamsel::Feature::NotificationSystem
