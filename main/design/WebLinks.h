#pragma once

#include <string>
#include <string_view>

#include "Translation.h"

namespace halvane {

// The maker's web host, a setting of the build (HALVANE_WEB_HOST); every link uses this one host.
#ifndef HALVANE_WEB_HOST
#define HALVANE_WEB_HOST "www.example.com"
#endif
inline constexpr std::string_view kWebHost = HALVANE_WEB_HOST;

// "http://" + host + "/bmilinkfirst.html"
[[nodiscard]] std::string FirstRunPageUrl();
// "http://" + host + "/bmilinkmain.html"
[[nodiscard]] std::string MainPageUrl();
// The link's tooltip in the current language: "Click here to visit " + host in English.
[[nodiscard]] std::string LinkTooltip();

}  // namespace halvane
