#include "THalvaneForm.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <commctrl.h>
#include <shellapi.h>

#include "ChartBitmap.h"
#include "ChartContextMenu.h"
#include "Clipboard.h"
#include "ControlCreation.h"
#include "ControlEvents.h"
#include "ControlLayout.h"
#include "DecimalSymbol.h"
#include "DesignFonts.h"
#include "GroupBoxBackground.h"
#include "KeyboardLink.h"
#include "LinkColour.h"
#include "OneLinePaste.h"
#include "ShowMessageBox.h"
#include "TextInk.h"
#include "Utf16.h"
#include "WebLinks.h"
#include "WindowPlacement.h"
#include "WindowText.h"

// Sent from Windows 8.1 on; the headers give it only to a program built for Windows 7 or later.
#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

namespace halvane {
namespace {

void RegisterFormClass(HINSTANCE instance) {
    WNDCLASSEXW look{};
    look.hIcon = LoadIconW(instance, L"MAINICON");
    if (look.hIcon == nullptr) {
        look.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    }
    look.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    look.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    THalvaneForm::RegisterWindowClass(instance, look);
}

// What a control's notification reports, by the kind of control that sends it: the codes of the
// different classes overlap (BN_CLICKED and STN_CLICKED are both 0).
std::optional<ControlEvent> EventOf(ControlKind kind, int notification) {
    switch (kind) {
        case ControlKind::Edit:
            if (notification == EN_CHANGE) return ControlEvent::TextChanged;
            break;
        case ControlKind::RadioButton:
        case ControlKind::Button:
            if (notification == BN_CLICKED) return ControlEvent::Clicked;
            break;
        case ControlKind::Label:
        case ControlKind::Link:
            if (notification == STN_CLICKED) return ControlEvent::Clicked;
            break;
        case ControlKind::GroupBox:
        case ControlKind::Chart:
            break;
    }
    return std::nullopt;
}

constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// The primary monitor's desktop less the taskbar and docked bars, where a new window opens.
ScreenRect WorkArea() {
    RECT area{};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) {
        area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

// The work area of the monitor that holds most of `place`.
ScreenRect WorkAreaAt(const RECT& place) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromRect(&place, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return WorkArea();
    }
    const RECT& area = monitor.rcWork;
    return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

FrameSize FormFrame() {
    RECT outer{0, 0, 0, 0};
    AdjustWindowRectEx(&outer, kFormStyle, FALSE, 0);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

// The decimal symbol of the user's regional settings.
DecimalSymbol UserDecimalSymbol() {
    wchar_t separator[8] = {};
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    if (length <= 1) return DecimalSymbolFrom(u"");
    const std::u16string text(separator, separator + length - 1);
    return DecimalSymbolFrom(text);
}

// Mutes the window's own controls while it applies the form's state, on every way out.
class Applying {
public:
    explicit Applying(bool& flag) : flag(flag), was(flag) { flag = true; }
    ~Applying() { flag = was; }
    Applying(const Applying&) = delete;
    Applying& operator=(const Applying&) = delete;

private:
    bool& flag;
    bool was;
};

}  // namespace

THalvaneForm::THalvaneForm(RegistryStoreFactory makeStore, FileWriter writeFile)
    : behaviour(*this, std::move(makeStore), std::move(writeFile)), chart(behaviour.Scene()) {}

THalvaneForm::~THalvaneForm() {
    if (hwnd != nullptr) {
        // Closing without WM_CLOSE: the window goes, FormClose does not run.
        handlersBound = false;
        DestroyWindow(hwnd);
    }
}

void THalvaneForm::Create(HINSTANCE instance) { Create(instance, ScreenDpi()); }

void THalvaneForm::Create(HINSTANCE instance, int atDpi) {
    INITCOMMONCONTROLSEX common{};
    common.dwSize = sizeof common;
    common.dwICC = ICC_STANDARD_CLASSES | ICC_BAR_CLASSES;
    InitCommonControlsEx(&common);
    RegisterFormClass(instance);
    systemDpi = ScreenDpi();
    dpi = DesignDpi(atDpi);
    for (const ControlDesign& control : HalvaneControls()) {
        looks[SlotOf(control.id)] = CreationOf(control).look;
    }
    // Made before the window, which is sized for the captions these fonts show.
    MakeFonts();
    // The facts the form lays the window out with, given once: the chart measures its texts in
    // its own fonts, made again for a new dpi, and the tooltip wraps its own lines.
    behaviour.Open({dpi,
                    UserDecimalSymbol(),
                    [this](const ControlDesign& control, std::string_view caption) {
                        return CaptionNeedOf(control, caption).size;
                    },
                    &chart,
                    {}});

    const WindowDesign& design = HalvaneWindowDesign();
    const DesignRect client = FitSizes(WorkArea()).client;
    RECT outer{0, 0, client.width, client.height};
    AdjustWindowRectEx(&outer, kFormStyle, FALSE, 0);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    const ScreenRect place = CentredIn(WorkArea(), width, height);

    const std::wstring caption = Utf16(design.caption);
    if (CreateWindowExW(WS_EX_CONTROLPARENT, kClassName, caption.c_str(), kFormStyle, place.left,
                        place.top, width, height, nullptr, nullptr, instance, this) == nullptr) {
        throw std::runtime_error(std::string(Translatable("cannot create the main window")));
    }
    // The design is read; from here on the controls' events reach the handlers.
    handlersBound = true;
    Apply(behaviour.FormCreate());
}

void THalvaneForm::MakeFonts() {
    font.Reset(CreateDesignFont(WindowFontDesign(), dpi, false));
    underlinedFont.Reset(CreateDesignFont(WindowFontDesign(), dpi, true));
}

WindowSizes THalvaneForm::FitSizes(ScreenRect workArea) {
    // In this system's own frame, so that the least outer size the system holds the window to
    // leaves the least client area the other window holds its client area to.
    const WindowSizes onArea = SizesOnWorkArea(behaviour.FittedSizes(), dpi, workArea, FormFrame());
    minimumOuter = onArea.minimum.outer;
    return onArea;
}

void THalvaneForm::Show(int showCommand) {
    ShowWindow(hwnd, showCommand);
    UpdateWindow(hwnd);
    // Shown and active, so the focus stays where it is put.
    const OpeningFocus focus = InitialFocus();
    const HWND entry = Control(focus.control);
    SetFocus(entry);
    if (focus.textSelected) SendMessageW(entry, EM_SETSEL, 0, -1);
}

LRESULT THalvaneForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            return OnCreate() ? 0 : -1;
        case WM_SIZE:
            OnSize();
            return 0;
        case WM_DPICHANGED:
            // Both halves of wParam hold the same dpi; the vertical one is the one fonts use.
            OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_GETMINMAXINFO:
            OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
            return 0;
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return 0;
        case WM_SETTINGCHANGE:
            OnSettingChange(reinterpret_cast<const wchar_t*>(lParam));
            break;
        case kGetAccessibleFacts:
            if (AccessibleFacts* facts = PendingFactsRequest()) {
                return OnGetAccessibleFacts(reinterpret_cast<HWND>(wParam), *facts);
            }
            return 0;
        case WM_NOTIFY:
            OnNotify(*reinterpret_cast<NMHDR*>(lParam));
            break;
        case WM_CTLCOLORSTATIC:
            return OnCtlColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_SETCURSOR:
            if (OnSetCursor(reinterpret_cast<HWND>(wParam))) return TRUE;
            break;
        case WM_CLOSE:
            OnClose();
            return 0;
        case WM_DESTROY:
            OnDestroy();
            return 0;
        default:
            break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

bool THalvaneForm::OnCreate() {
    for (const ControlDesign* control : CreationOrder()) CreateControl(*control);
    for (const ControlDesign& control : HalvaneControls()) {
        if (controls[SlotOf(control.id)] == nullptr) return false;
    }
    CreateTooltips();
    CreateChartTooltip();
    MakeAccessible(hwnd, OBJID_WINDOW);
    OnSize();
    return true;
}

void THalvaneForm::CreateControl(const ControlDesign& control) {
    const ControlCreation made = CreationOf(control);
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (made.visible ? WS_VISIBLE : 0);
    DWORD extended = 0;
    const wchar_t* windowClass = L"STATIC";
    if (made.startsGroup) style |= WS_GROUP;
    if (made.tabStop) style |= WS_TABSTOP;

    switch (made.kind) {
        case ControlKind::GroupBox:
            windowClass = L"BUTTON";
            style |= BS_GROUPBOX;
            break;
        case ControlKind::Label:
            style |= SS_NOPREFIX | SS_LEFT;
            break;
        case ControlKind::Link:
            style |= SS_NOPREFIX | SS_NOTIFY | (made.captionSizing.centred ? SS_CENTER : SS_LEFT);
            break;
        case ControlKind::Edit:
            windowClass = L"EDIT";
            extended |= WS_EX_CLIENTEDGE;
            style |= ES_AUTOHSCROLL | (made.readOnly ? ES_READONLY : 0);
            break;
        case ControlKind::RadioButton:
            windowClass = L"BUTTON";
            style |= BS_AUTORADIOBUTTON;
            break;
        case ControlKind::Button:
            windowClass = L"BUTTON";
            style |= BS_PUSHBUTTON;
            break;
        case ControlKind::Chart:
            break;
    }

    const int id = ControlIdOf(made.id);
    HWND window = nullptr;
    if (made.kind == ControlKind::Chart) {
        window = chart.Create(hwnd, id, style, dpi);
        chartId = made.id;
    } else {
        const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(hwnd, GWLP_HINSTANCE));
        window = CreateWindowExW(extended, windowClass, Utf16(made.caption).c_str(), style, 0, 0, 0,
                                 0, hwnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 instance, nullptr);
    }
    if (window == nullptr) return;
    controls[SlotOf(made.id)] = window;
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(made.id)), FALSE);

    MakeAccessible(window);
    if (made.kind == ControlKind::GroupBox) EraseGroupBoxInside(window);
    if (made.kind == ControlKind::Link) MakeKeyboardLink(window);
    if (made.kind == ControlKind::Edit && made.maxTypedLength > 0) {
        SendMessageW(window, EM_LIMITTEXT, static_cast<WPARAM>(made.maxTypedLength), 0);
    }
    if (made.kind == ControlKind::Edit && !made.readOnly) PasteFirstLineOnly(window);
    if (made.kind == ControlKind::RadioButton && made.checked) {
        SendMessageW(window, BM_SETCHECK, BST_CHECKED, 0);
    }
    if (made.kind == ControlKind::Chart) {
        // A custom control's window text is the name accessibility tools read out.
        SetWindowTextW(window, Utf16(made.accessibleName).c_str());
    }
    AlignCaption(control);
}

HGDIOBJ THalvaneForm::FontOf(ControlId id) const {
    const std::optional<LinkStyle>& link = looks[SlotOf(id)].link;
    return link && link->underline ? underlinedFont.Get() : font.Get();
}

std::optional<ControlId> THalvaneForm::ControlOf(int dialogId) {
    const int index = dialogId - ControlIdOf(ControlId::Window);
    if (index <= 0 || index >= static_cast<int>(kControlSlots)) return std::nullopt;
    return static_cast<ControlId>(index);
}

std::optional<ControlKind> THalvaneForm::KindOf(HWND control) const {
    if (control == nullptr || GetParent(control) != hwnd) return std::nullopt;
    const std::optional<ControlId> id = ControlOf(GetDlgCtrlID(control));
    if (!id) return std::nullopt;
    return DesignOf(*id).kind;
}

void THalvaneForm::CreateTooltips() {
    tooltips = CreateWindowExW(
        WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd, nullptr,
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(hwnd, GWLP_HINSTANCE)), nullptr);
    if (tooltips == nullptr) return;
    for (const ControlDesign& design : HalvaneControls()) {
        const ControlCreation made = CreationOf(design);
        if (made.tooltip.empty()) continue;
        std::wstring text = Utf16(made.tooltip);
        TOOLINFOW tool{};
        // The size of the first tool record every common-controls version accepts.
        tool.cbSize = TTTOOLINFOW_V1_SIZE;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = hwnd;
        tool.uId = reinterpret_cast<UINT_PTR>(Control(made.id));
        // The tooltip keeps its own copy.
        tool.lpszText = text.data();
        SendMessageW(tooltips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void THalvaneForm::CreateChartTooltip() {
    const HWND chartWindow = chart.Window();
    if (chartWindow == nullptr) return;
    chart.OnMenuAsked([this](POINT screen) { ShowChartMenu(screen); });
    if (tooltips == nullptr) return;
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V1_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = hwnd;
    tool.uId = reinterpret_cast<UINT_PTR>(chartWindow);
    // Asked for when shown (TTN_GETDISPINFO), so it is always the latest description.
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tooltips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // Wrapped into lines rather than one line across the screen, and shown long enough to read.
    SendMessageW(tooltips, TTM_SETMAXTIPWIDTH, 0, TooltipWrapWidth(dpi));
    SendMessageW(tooltips, TTM_SETDELAYTIME, TTDT_AUTOPOP, kChartTooltipMilliseconds);
    chart.OnPointerMoved([this] { OnChartPointerMoved(); });
}

void THalvaneForm::ShowChartMenu(POINT screen) {
    if (!handlersBound) return;
    // The menu's own loop runs until the choice: the tooltip would stay over it.
    if (tooltips != nullptr) SendMessageW(tooltips, TTM_POP, 0, 0);
    if (const std::optional<ChartAction> chosen = TrackChartMenu(hwnd, screen)) {
        behaviour.ChartActionChosen(*chosen);
    }
}

std::string THalvaneForm::ChartTooltipText() { return behaviour.ChartTooltipAt(chart.Pointer()); }

void THalvaneForm::OnChartPointerMoved() {
    if (tooltips == nullptr || Utf16(ChartTooltipText()) == shownChartTooltip) return;
    RefreshChartTooltip();
}

void THalvaneForm::RefreshChartTooltip() {
    if (tooltips == nullptr) return;
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V1_SIZE;
    tool.hwnd = hwnd;
    tool.uId = reinterpret_cast<UINT_PTR>(chart.Window());
    // Still asked for: the tooltip sends TTN_GETDISPINFO again and shows the new words.
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tooltips, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void THalvaneForm::OnNotify(NMHDR& header) {
    // A Unicode parent is asked in UTF-16 (WM_NOTIFYFORMAT).
    if (header.hwndFrom != tooltips || header.code != TTN_GETDISPINFOW ||
        header.idFrom != reinterpret_cast<UINT_PTR>(chart.Window())) {
        return;
    }
    auto& info = reinterpret_cast<NMTTDISPINFOW&>(header);
    // Read by the tooltip after this returns: kept until it asks again.
    shownChartTooltip = Utf16(ChartTooltipText());
    info.lpszText = shownChartTooltip.data();
}

bool THalvaneForm::OnGetAccessibleFacts(HWND control, AccessibleFacts& facts) const {
    if (control == hwnd) {
        facts.name = WindowText(hwnd);
        facts.role = AccessibleRole::Frame;
        facts.ownRole = true;
        return true;
    }
    if (!KindOf(control)) return false;
    const ControlCreation made = CreationOf(DesignOf(*ControlOf(GetDlgCtrlID(control))));
    facts.name = made.accessibleName;
    // Built as it is asked for: nothing is described while no screen reader asks.
    facts.description = behaviour.DescriptionOf(made.id);
    facts.role = made.role;
    // The system takes the link for static text and the chart for a plain client area, and Wine
    // calls every control a client area: the design says what each is.
    facts.ownRole = true;
    return true;
}

void THalvaneForm::AlignCaption(const ControlDesign& control) {
    const HWND window = Control(control.id);
    if (window == nullptr || control.kind != ControlKind::Label) return;
    const CaptionNeed need = CaptionNeedOf(control, WindowText(window));
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR wanted = (style & ~LONG_PTR{SS_TYPEMASK}) | (need.centred ? SS_CENTER : SS_LEFT);
    if (wanted != style) SetWindowLongPtrW(window, GWL_STYLE, wanted);
}

THalvaneForm::CaptionNeed THalvaneForm::CaptionNeedOf(const ControlDesign& control,
                                                      std::string_view caption) const {
    const CaptionSizing sizing = CaptionSizingOf(control);
    if (sizing.wraps) return {WrappedCaptionSize(control, caption), false};
    if (!sizing.sized) return {};
    // The screen's context, which measures as the controls' own do: the window is sized before
    // any control exists.
    const HDC dc = GetDC(nullptr);
    CaptionNeed need;
    {
        const SelectedObject useFont(dc, FontOf(control.id));
        // Sized by the ink, not the extent alone, so neither end of it is clipped. A radio
        // button's caption has the gap after the check circle to hang into on its left, and a
        // label only as wide as its caption may change its alignment.
        const TextInk ink = MeasureTextInk(dc, caption);
        if (sizing.widthIsCaption) {
            const InkPlacement placement = FitInk(ink, sizing.centred);
            need.size.width = placement.width;
            need.centred = placement.centred;
        } else {
            need.size.width = WidthToShow(ink, sizing.centred);
            need.centred = sizing.centred;
        }
        TEXTMETRICW metrics{};
        if (GetTextMetricsW(dc, &metrics)) need.size.height = metrics.tmHeight;
        // A radio button's caption follows its check circle and a gap of half a character.
        if (control.kind == ControlKind::RadioButton) {
            // The system gives the circle at the dpi the program started with.
            const int circle = MulDiv(GetSystemMetrics(SM_CXMENUCHECK), dpi, systemDpi);
            need.size.width += circle + metrics.tmAveCharWidth / 2 + 1;
        }
    }
    ReleaseDC(nullptr, dc);
    return need;
}

CaptionSize THalvaneForm::WrappedCaptionSize(const ControlDesign& control,
                                             std::string_view caption) const {
    // The lines a static control breaks its text into at its width, as it paints them.
    const int width = WrapWidth(control, dpi);
    const std::wstring text = Utf16(caption);
    RECT lines{0, 0, width, 0};
    const HDC dc = GetDC(nullptr);
    {
        const SelectedObject useFont(dc, FontOf(control.id));
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &lines,
                  DT_CALCRECT | DT_WORDBREAK | DT_LEFT | DT_NOPREFIX | DT_EXPANDTABS);
    }
    ReleaseDC(nullptr, dc);
    return {width, lines.bottom - lines.top};
}

void THalvaneForm::OnSize() {
    RECT client;
    GetClientRect(hwnd, &client);
    Apply(behaviour.ClientResized(client.right, client.bottom));
}

void THalvaneForm::OnDpiChanged(int newDpi, const RECT& suggested) {
    if (newDpi <= 0 || DesignDpi(newDpi) == dpi) return;
    dpi = DesignDpi(newDpi);
    // The controls hold the old fonts until they are given the new ones.
    const UniqueGdiObject oldFont = std::move(font);
    const UniqueGdiObject oldUnderlinedFont = std::move(underlinedFont);
    MakeFonts();
    chart.SetDpi(dpi);
    for (const ControlDesign& control : HalvaneControls()) {
        const HWND window = Control(control.id);
        if (window == nullptr) continue;
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(control.id)), TRUE);
        AlignCaption(control);
    }
    Apply(behaviour.DpiChanged(dpi));
    // Before the move, which the system holds to the minimum: the old one would keep a window
    // going to a lower dpi too large.
    FitSizes(WorkAreaAt(suggested));
    if (tooltips != nullptr) SendMessageW(tooltips, TTM_SETMAXTIPWIDTH, 0, TooltipWrapWidth(dpi));
    SetWindowPos(hwnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // Laid out again even where the suggested size is the one the window has.
    OnSize();
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void THalvaneForm::OnGetMinMaxInfo(MINMAXINFO& info) const {
    info.ptMinTrackSize.x = minimumOuter.width;
    info.ptMinTrackSize.y = minimumOuter.height;
}

void THalvaneForm::OnCommand(int controlId, int notification) {
    if (!handlersBound || applying) return;
    const std::optional<ControlId> id = ControlOf(controlId);
    if (!id) return;
    const ControlKind kind = DesignOf(*id).kind;
    const std::optional<ControlEvent> event = EventOf(kind, notification);
    if (!event) return;
    // A radio button reports a click that leaves it unchecked too.
    if (kind == ControlKind::RadioButton &&
        SendMessageW(Control(*id), BM_GETCHECK, 0, 0) != BST_CHECKED) {
        return;
    }
    Report({*id, *event, kind == ControlKind::Edit ? WindowText(Control(*id)) : std::string()});
}

void THalvaneForm::OnSettingChange(const wchar_t* area) {
    if (area != nullptr && std::wstring_view(area) == L"intl") {
        behaviour.DecimalSymbolChanged(UserDecimalSymbol());
    }
}

void THalvaneForm::Report(const ControlReport& report) { Apply(behaviour.Handle(report)); }

namespace {

// A control's place in the window's client area.
RECT PlaceOf(HWND window, HWND control) {
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

}  // namespace

void THalvaneForm::Apply(const FormChanges& changes) {
    const FormState& state = behaviour.State();
    {
        const Applying muted(applying);
        // A caption's old text may reach past its new place, and a static control repaints only
        // what it is told to: the window repaints the old and the new place whole.
        std::vector<std::pair<HWND, RECT>> recaptioned;
        HDWP positions = BeginDeferWindowPos(static_cast<int>(changes.controls.size()));
        for (const ControlChange& change : changes.controls) {
            const HWND window = Control(change.id);
            if (window == nullptr) continue;
            if (change.Has(StatePart::Text) && DesignOf(change.id).kind != ControlKind::Edit) {
                recaptioned.emplace_back(window, PlaceOf(hwnd, window));
            }
            ApplyControl(change, state[change.id], positions);
        }
        if (positions != nullptr) EndDeferWindowPos(positions);
        for (const auto& [window, before] : recaptioned) {
            const RECT after = PlaceOf(hwnd, window);
            RECT both;
            UnionRect(&both, &before, &after);
            RedrawWindow(hwnd, &both, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        }
    }
    chart.Repaint(changes.chartParts);
    // The words under the pointer changed with the chart: a tooltip showing its old ones for up
    // to kChartTooltipMilliseconds would speak of another point.
    if (changes.chartTooltip) RefreshChartTooltip();
}

void THalvaneForm::ApplyControl(const ControlChange& change, const ControlState& now,
                                HDWP& positions) {
    const HWND window = Control(change.id);
    const ControlDesign& design = DesignOf(change.id);
    if (change.Has(StatePart::Text) && design.kind != ControlKind::Chart) {
        SetWindowTextW(window, Utf16(now.text).c_str());
        AlignCaption(design);
    }
    if (change.Has(StatePart::Checked) && design.kind == ControlKind::RadioButton) {
        SendMessageW(window, BM_SETCHECK, now.checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    if (change.Has(StatePart::ReadOnly) && design.kind == ControlKind::Edit) {
        SendMessageW(window, EM_SETREADONLY, now.readOnly ? TRUE : FALSE, 0);
    }
    if (change.Has(StatePart::Focus)) {
        // Tab enters a radio group on its checked button.
        const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
        const LONG_PTR wanted = now.focus == FocusTaking::TabAndClick
                                    ? style | WS_TABSTOP
                                    : style & ~LONG_PTR{WS_TABSTOP};
        if (wanted != style) SetWindowLongPtrW(window, GWL_STYLE, wanted);
    }
    if (change.Has(StatePart::Description)) {
        // A screen reader that shows the control asks again (OnGetAccessibleFacts); with no one
        // listening, the system drops the event.
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window, OBJID_CLIENT, CHILDID_SELF);
    }
    if (change.Has(StatePart::Place)) {
        // Every control is the window's child.
        const DesignRect& place = now.place.inClient;
        const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
        if (positions != nullptr) {
            positions = DeferWindowPos(positions, window, nullptr, place.left, place.top,
                                       place.width, place.height, flags);
        } else {
            SetWindowPos(window, nullptr, place.left, place.top, place.width, place.height, flags);
        }
    }
    if (change.Has(StatePart::Visible)) ShowWindow(window, now.visible ? SW_SHOW : SW_HIDE);
}

LRESULT THalvaneForm::OnCtlColorStatic(HDC dc, HWND control) {
    // A static's colours, the window's: its text on the window's background.
    const LRESULT brush = DefWindowProcW(hwnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                         reinterpret_cast<LPARAM>(control));
    const std::optional<ControlKind> kind = KindOf(control);
    if (!kind) return brush;
    const ControlLook& look = looks[SlotOf(*ControlOf(GetDlgCtrlID(control)))];
    // A read-only entry asks as a static does; one that is no result keeps a field's colours.
    if (*kind == ControlKind::Edit && !look.windowColours) {
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    if (look.link) {
        // GetSysColor's COLORREF is laid out as a TColor. A dark or high-contrast scheme gets its
        // own link colour where the design's blue would not read.
        const Rgb colour = LinkColourOn(ToRgb(GetSysColor(COLOR_BTNFACE)), ToRgb(look.link->colour),
                                        ToRgb(GetSysColor(COLOR_HOTLIGHT)));
        SetTextColor(dc, RGB(colour.r, colour.g, colour.b));
    }
    return brush;
}

bool THalvaneForm::OnSetCursor(HWND under) {
    if (!KindOf(under)) return false;
    const std::optional<LinkStyle>& link = looks[SlotOf(*ControlOf(GetDlgCtrlID(under)))].link;
    if (!link || !link->handCursor) return false;
    SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND)));
    return true;
}

void THalvaneForm::OnClose() {
    if (handlersBound) behaviour.FormClose();
    handlersBound = false;
    DestroyWindow(hwnd);
}

void THalvaneForm::OnDestroy() {
    handlersBound = false;
    if (tooltips != nullptr) DestroyWindow(tooltips);
    tooltips = nullptr;
    controls.fill(nullptr);
    PostQuitMessage(0);
}

std::string THalvaneForm::Text(ControlId id) const { return WindowText(Control(id)); }

void THalvaneForm::SetText(ControlId id, const std::string& text) {
    if (const HWND window = Control(id)) SetWindowTextW(window, Utf16(text).c_str());
}

void THalvaneForm::ShowCaption(ControlId id, const std::string& caption) {
    Apply(behaviour.ShowCaption(id, caption));
}

void THalvaneForm::ShowFirstRunMessage(const std::string& text, const std::string& caption) {
    // No owner: the window is not shown yet. 0x2040 is OK, the information icon, task-modal.
    ShowMessageBox(nullptr, text, caption, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

void THalvaneForm::OpenUrl(const std::string& url) {
    ShellExecuteW(hwnd, L"open", Utf16(url).c_str(), L"", L"", SW_SHOWNORMAL);
}

bool THalvaneForm::CopyText(const std::string& text) {
    return PutOnClipboard(hwnd, text, nullptr);
}

bool THalvaneForm::CopyChartPicture(const std::string& text) {
    const std::optional<ChartBitmap> picture = PaintChartBitmap(chart.Scene(), chart.Fonts());
    return PutOnClipboard(hwnd, text, picture ? &*picture : nullptr);
}

std::optional<SaveChoice> THalvaneForm::AskSaveFileName(const std::string& defaultName) {
    return AskChartFileName(hwnd, defaultName, saveDialog, lastSaveFolder);
}

ChartAsShown THalvaneForm::ChartShown() const {
    ChartAsShown shown;
    shown.scene = chart.Scene();
    // Every role has the same face and height; the title's stands for the SVG's one font.
    const HDC dc = CreateCompatibleDC(nullptr);
    if (dc == nullptr) return shown;
    {
        const SelectedObject useFont(dc, chart.Fonts().For(FontRole::Title));
        wchar_t face[LF_FACESIZE] = {};
        if (GetTextFaceW(dc, LF_FACESIZE, face) > 0) shown.fontFamily = Utf8(face);
        TEXTMETRICW metrics{};
        if (GetTextMetricsW(dc, &metrics)) {
            // The characters' height, as CSS's font-size; the scene places texts by their top.
            shown.fontPixelSize = metrics.tmHeight - metrics.tmInternalLeading;
            shown.fontAscent = metrics.tmAscent;
        }
    }
    DeleteDC(dc);
    return shown;
}

std::string THalvaneForm::ChartPng() const {
    const std::optional<ChartBitmap> picture = PaintChartBitmap(chart.Scene(), chart.Fonts());
    return picture ? ChartBitmapPng(*picture) : std::string();
}

void THalvaneForm::ShowError(const std::string& text, const std::string& caption) {
    ShowMessageBox(hwnd, text, caption, MB_OK | MB_ICONWARNING);
}

}  // namespace halvane
