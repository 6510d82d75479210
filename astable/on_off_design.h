#pragma once
// The design from wanted ON and OFF times (the tab "Enter ON and OFF Times"): Text4 with its
// unit list Combo9, Text5 with Combo10, and the message line Label69.

#include <string_view>

#include "app/window.h"
#include "model/supply.h"

namespace quorvel::astable {

// Upper limits of times entered in "Secs" or "Mins", in seconds, and the texts that replace a
// longer entry in each unit (108.5 and 54.25 minutes are exactly these limits).
inline constexpr double kMaxOnTimeSeconds = 6510;
inline constexpr double kMaxOffTimeSeconds = 3255;
inline constexpr std::string_view kMaxOnTimeSecsText = "6510";
inline constexpr std::string_view kMaxOffTimeSecsText = "3255";
inline constexpr std::string_view kMaxOnTimeMinsText = "108.5";
inline constexpr std::string_view kMaxOffTimeMinsText = "54.25";
// The least entry, in the entry's own unit: catches an empty box, 0 and negative numbers.
inline constexpr double kMinEntryTime = 0.0001;

inline constexpr PerIcVariant<std::string_view> kOnTimeMinimumMessage{"ON Time > 0.1 uS",
                                                                      "ON Time > 0.04 uS"};
inline constexpr PerIcVariant<std::string_view> kOffTimeMinimumMessage{"OFF Time >= 0.1 uS",
                                                                       "OFF Time >= 0.04 uS"};
inline constexpr std::string_view kOnNotAboveOff = "ON Time > OFF Time";
inline constexpr std::string_view kOnTimeTooSmall = "ON Time Too Small";
inline constexpr std::string_view kOnTimeTooLarge = "ON Time Too Large";

// Change of Text4 or Text5, pick in Combo9 or Combo10, click of Label69.
void solveFromOnOffTimes(Window& w);

// The same design with the bipolar IC's shortest time and its texts, whatever the IC: what the
// Voltage page runs again after a supply or IC change while the design failed for want of
// voltage. Those times passed the tests once already.
void solveFromOnOffTimesWithBipolarMinimums(Window& w);

}  // namespace quorvel::astable
