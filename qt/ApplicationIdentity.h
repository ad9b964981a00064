#pragma once

#include <vector>

#include <QImage>

namespace halvane {

inline constexpr const char* kOrganisation = "Brevalo";
inline constexpr const char* kVersion = HALVANE_VERSION;
inline constexpr const char* kCopyright = HALVANE_COPYRIGHT;
// The launcher's name without ".desktop": the Wayland app id, so a desktop matches the window to
// its launcher and icon.
inline constexpr const char* kDesktopFileName = "org.brevalo.Halvane";

// The sizes the window's icon carries, in pixels.
inline constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 64};

// Title, organisation, version and icon of the application object.
void SetApplicationIdentity();

// The same in two steps, so that start-up can decode the icon on another core while it builds
// the window: the names, then the icon from its decoded sizes.
void SetApplicationNames();
// Every size the icon ships in, decoded. Safe on any thread: images need no GUI thread.
[[nodiscard]] std::vector<QImage> DecodeApplicationIcon();
void SetApplicationIcon(const std::vector<QImage>& sizes);

}  // namespace halvane
