/*
 * Runs one ImGui context per panel and turns its output into triangles for the game's painter.
 * `RunFrame` feeds in the input, lets the callback build the widgets and renders them to draw
 * lists, which `Paint` reads until the next frame replaces them. ImGui works on one current
 * context, so both select their own first. All sessions share one glyph atlas, which lives as long
 * as any of them.
 */
#include "engine/devui/Session.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/FontFile.h"
#include "engine/ui/draw/Painter.h"

namespace engine::devui {
namespace {

constexpr float kFontPoints = 26;
/// Glyphs are made this much larger than a point, which stays sharp in a window of any usual size.
constexpr float kFontDensity = 1.5f;
// ImGui demands a positive frame time, so a frame of zero seconds is stretched to this.
constexpr float kShortestFrame = 1e-4f;
// In points, thus 20 canvas units. A shorter movement still counts as a tap.
constexpr float kDragThreshold = 10;

constexpr std::pair<ImGuiKey, std::string_view> kKeys[] = {
    {ImGuiKey_Tab, "Tab"},
    {ImGuiKey_LeftArrow, "Left"},
    {ImGuiKey_RightArrow, "Right"},
    {ImGuiKey_Home, "Home"},
    {ImGuiKey_End, "End"},
    {ImGuiKey_Delete, "Delete"},
    {ImGuiKey_Backspace, "Backspace"},
    {ImGuiKey_Enter, "Return"},
    {ImGuiKey_Escape, "Escape"},
    {ImGuiKey_A, "A"},
    {ImGuiKey_C, "C"},
    {ImGuiKey_V, "V"},
    {ImGuiKey_X, "X"},
    {ImGuiKey_Z, "Z"},
};

// Writes to the style of the current context, so the new context must be selected first.
void ApplyStyle() {
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {12, 12};
    style.FramePadding = {10, 5};
    style.ItemSpacing = {7, 7};
    style.IndentSpacing = 18;
    style.WindowRounding = 18;
    style.ChildRounding = 10;
    style.FrameRounding = 9;
    style.WindowBorderSize = 2;
    style.SelectableTextAlign = {0, 0.5f};

    const std::pair<ImGuiCol, Color> colors[] = {
        {ImGuiCol_WindowBg, Color::Rgb(0x23275F)},
        {ImGuiCol_ChildBg, Color::Rgb(0x181B48)},
        {ImGuiCol_Border, Color::Rgb(0x4B53B5)},
        {ImGuiCol_TextDisabled, Color::Rgb(0x9AA1DC)},
        {ImGuiCol_FrameBg, Color::Rgb(0x0D0F2E)},
        {ImGuiCol_FrameBgHovered, Color::Rgb(0x0D0F2E)},
        {ImGuiCol_FrameBgActive, Color::Rgb(0x0D0F2E)},
        {ImGuiCol_Button, Color::Rgb(0x3566DB)},
        {ImGuiCol_ButtonHovered, Color::Rgb(0x4A7CF0)},
        {ImGuiCol_ButtonActive, Color::Rgb(0x2A50B0)},
        {ImGuiCol_Header, Color::Rgb(0x3566DB)},
        {ImGuiCol_HeaderHovered, Color::Rgb(0x2F4AA6)},
        {ImGuiCol_ScrollbarBg, kClear},
        {ImGuiCol_ScrollbarGrab, Color::Rgb(0x4B53B5)},
        {ImGuiCol_CheckMark, Color::Rgb(0x6FE05A)},
    };
    for (const auto& [slot, color] : colors) style.Colors[slot] = {color.r, color.g, color.b, color.a};
}

void FeedKeyboard(ImGuiIO& io) {
    // Adding the presses catches a key that went down and up within one frame. Indexing by
    // `ImGuiKey` works because the constructor maps each key to itself.
    for (const auto& [key, name] : kKeys) io.KeysDown[key] = Input::IsKeyHeld(name) || Input::WasKeyPressed(name);
    io.KeyCtrl = Input::IsKeyHeld("Left Ctrl") || Input::IsKeyHeld("Right Ctrl");
    io.KeyShift = Input::IsKeyHeld("Left Shift") || Input::IsKeyHeld("Right Shift");
    // ImGui reads up to a terminating zero, which the copy into a string provides.
    io.AddInputCharactersUTF8(std::string(Input::TypedText()).c_str());
}

void FeedPointer(ImGuiIO& io, const Session::Pointer& pointer) {
    // ImGui takes -FLT_MAX as no pointer position, so nothing is hovered. The button is still
    // passed on, and a press elsewhere can thus end an edit.
    io.MousePos = pointer.isOurs ? ImVec2(pointer.position.x, pointer.position.y) : ImVec2(-FLT_MAX, -FLT_MAX);
    io.MouseDown[ImGuiMouseButton_Left] = pointer.isDown;
    io.MouseWheel = pointer.isOurs ? Input::Wheel() : 0;
}

}  // namespace

/// The glyphs that all panels share.
class Typeface {
public:
    Typeface() : _texture(Build(_atlas)) {}

    ImFontAtlas& Atlas() { return _atlas; }
    render::Texture& Texture() { return _texture; }

private:
    static render::Texture Build(ImFontAtlas& atlas) {
        ImFontConfig config;
        config.OversampleH = 1;
        // Rasterised at 26 * 1.5 = 39 pixels, then shown at 26 points through `FontGlobalScale`.
        atlas.AddFontFromFileTTF(text::kPlainFontFile, kFontPoints * kFontDensity, &config);
        unsigned char* coverage = nullptr;
        Vec2i size;
        atlas.GetTexDataAsAlpha8(&coverage, &size.x, &size.y);

        std::vector<std::uint8_t> premultipliedWhite;
        for (const unsigned char alpha : std::span(coverage, static_cast<std::size_t>(size.x) * size.y)) {
            // Repeats the coverage in all four channels, which is white premultiplied by alpha:
            // 128 becomes (128, 128, 128, 128).
            premultipliedWhite.insert(premultipliedWhite.end(), 4, alpha);
        }
        return {size, render::PixelFormat::Rgba, premultipliedWhite};
    }

    // Must stay declared before `_texture`, whose initialiser fills this atlas and reads its
    // pixels.
    ImFontAtlas _atlas;
    render::Texture _texture;
};

Session::Session() {
    // A weak pointer, so the glyphs go with the last session and are built again for the next one.
    static PerRun<std::weak_ptr<Typeface>> shared;
    _typeface = shared->expired() ? std::make_shared<Typeface>() : shared->lock();
    *shared = _typeface;

    // A widget of one panel may open another, in the middle of its own frame.
    ImGuiContext* const interrupted = ImGui::GetCurrentContext();
    // The context only borrows the atlas, so `_typeface` has to outlive it.
    _context = ImGui::CreateContext(&_typeface->Atlas());
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui neither loads nor saves window settings.
    io.IniFilename = nullptr;
    io.FontGlobalScale = 1 / kFontDensity;
    // Promises that `Paint` adds `VtxOffset`, which lets one list hold more vertices than a 16-bit
    // index can reach.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    for (const auto& [key, name] : kKeys) io.KeyMap[key] = key;
    ApplyStyle();
    // Without this, the panel that was interrupted would draw its remaining widgets into the new
    // context.
    ImGui::SetCurrentContext(interrupted);
}

Session::~Session() {
    // Members are destroyed after this body, so the shared atlas is still there while the context
    // goes.
    ImGui::DestroyContext(_context);
}

void Session::RunFrame(Vec2 size, const Pointer& pointer, const std::function<void(Gui&)>& draw) {
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {size.x, size.y};
    io.DeltaTime = std::max(Time::RealDelta(), kShortestFrame);
    FeedKeyboard(io);
    FeedPointer(io, pointer);

    ImGui::NewFrame();
    // Needs `NewFrame`, which finds the hovered window and the drag, and must precede the widgets,
    // so that they no longer see the press as theirs.
    ScrollWithFinger();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("Panel", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);
    _gui._items.clear();
    // `Gui::Draw` guards the callback, so that `End` and `Render` still follow after a fault.
    _gui.Draw([&] { draw(_gui); });
    ImGui::End();
    ImGui::Render();
}

/// A drag up or down a list scrolls it, and is no longer a tap on the widget where it began.
void Session::ScrollWithFinger() {
    ImGuiWindow* list = _context->HoveredWindow;
    if (!list || list->ScrollMax.y <= 0 || !ImGui::IsMouseDragging(ImGuiMouseButton_Left, kDragThreshold)) return;
    // Dragging the scrollbar already moves the list, and a drag while typing may be selecting
    // text.
    if (_context->ActiveId == ImGui::GetWindowScrollbarID(list, ImGuiAxis_Y) || IsTyping()) return;
    ImGui::ClearActiveID();
    // The content follows the finger: moving up by 15 points gives a delta of -15 and raises the
    // scroll by 15.
    ImGui::SetScrollY(list, list->Scroll.y - _context->IO.MouseDelta.y);
}

bool Session::IsTyping() const {
    return _context->IO.WantTextInput;
}

void Session::Paint(ui::Painter& painter, Vec2 origin) const {
    ImGui::SetCurrentContext(_context);
    const ImDrawData* frame = ImGui::GetDrawData();
    // There is nothing to paint before the first `Render`.
    if (!frame) return;

    // With the origin at (-100, 50), the point (10, 20) lands at (-80, 10).
    const auto toLocal = [&](float x, float y) { return origin + Vec2(x, -y) * kUnitsPerPoint; };
    const auto toCorner = [&](const ImDrawVert& vertex) {
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        return ui::Painter::Corner{
            toLocal(vertex.pos.x, vertex.pos.y), {vertex.uv.x, vertex.uv.y}, {color.x, color.y, color.z, color.w}};
    };
    for (const ImDrawList* list : std::span(frame->CmdLists, frame->CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4 clip = command.ClipRect;
            // As y is flipped, ImGui's bottom edge `w` gives the lower corner and its top edge `y`
            // the upper one.
            painter.ClipTo({toLocal(clip.x, clip.w), toLocal(clip.z, clip.y)});
            // The indices of a command count from its own vertex offset, not from the start of the
            // list.
            const ImDrawVert* vertices = list->VtxBuffer.Data + command.VtxOffset;
            const std::span indices(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount);
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                painter.Triangle({toCorner(vertices[indices[i]]), toCorner(vertices[indices[i + 1]]),
                                  toCorner(vertices[indices[i + 2]])},
                                 _typeface->Texture());
            }
        }
    }
}

}  // namespace engine::devui
