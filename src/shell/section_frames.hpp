#pragma once
// The frames of a section root that its children drive it to, always by a go to frame
// (stopped there), and the section root's own faces.

namespace shell::section_frame {

constexpr int cover = 1;                     // first visit: advert set-up, section button armed
constexpr int page = 5;                      // first visit: back button, raise-on-click
constexpr int content_shown = 10;            // a fresh interstitial is requested
constexpr int quiet_return = 15;             // page after content, no advert
constexpr int interstitial_show_point = 16;  // page after content, a loaded interstitial is shown
constexpr int cover_again = 20;              // later visits

}  // namespace shell::section_frame
