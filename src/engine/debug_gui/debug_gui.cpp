/*
 * Runs an immediate-mode ImGui interface inside the engine. In the Layout phase RunPass feeds
 * window size, time and input to ImGui and emits `pass`, whose listeners call Panel, Label, Button
 * and TextField. The resulting draw lists stay in ImGui until the overlay callback, Draw, turns
 * them into meshes. ImGui measures y from the top while input and rendering here measure it from
 * the bottom, so y is flipped wherever data crosses over; the areas given to the widgets are in
 * ImGui's direction.
 */
#include "engine/debug_gui/debug_gui.h"

#include <imgui.h>

#include "engine/core/log.h"
#include "engine/core/regex.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/window/window.h"

namespace Engine {
namespace {

// In bytes, with the closing zero included, so a field holds at most 255 bytes of text.
constexpr std::size_t kLongestField = 256;

/// The keys that edit a field. Enter, Tab and the vertical arrows are left to whoever shows it.
constexpr std::pair<ImGuiKey_, Key> kEditingKeys[] = {
    {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},    {ImGuiKey_Home, Key::Home}, {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete},  {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_A, Key::A},
};

ImVec2 Point(Vec2 point) {
    return {point.x, point.y};
}
ImVec4 Tint(Color color) {
    return {color.r, color.g, color.b, color.a};
}

void ApplyLook(ImGuiStyle& style) {
    const Color panel = Color::FromHex(0x12171E).WithAlpha(0.94f);
    const Color raised = Color::FromHex(0x1E2630);
    const Color hairline = Color::FromHex(0x34404E);
    style.Colors[ImGuiCol_WindowBg] = Tint(panel);
    for (const auto part : {ImGuiCol_TitleBg, ImGuiCol_TitleBgActive, ImGuiCol_FrameBg}) style.Colors[part] = Tint(raised);
    for (const auto part : {ImGuiCol_Border, ImGuiCol_Button}) style.Colors[part] = Tint(hairline);
    style.FrameRounding = 4;
}

std::shared_ptr<Texture> FontTexture(ImFontAtlas& atlas) {
    unsigned char* bytes = nullptr;
    Bitmap pixels;
    // Builds the atlas, which must happen before the first NewFrame. The atlas owns these bytes,
    // so they are copied, four to a pixel.
    atlas.GetTexDataAsRGBA32(&bytes, &pixels.width, &pixels.height);
    pixels.bytes.assign(bytes, bytes + static_cast<std::ptrdiff_t>(pixels.width) * pixels.height * 4);
    return std::make_shared<Texture>(std::move(pixels));
}

void FeedInput(ImGuiIO& io, const Input& input) {
    // Reads DisplaySize, which therefore has to be set before this function is called.
    io.MousePos = {input.Pointer().x, io.DisplaySize.y - input.Pointer().y};
    // WasPressed is added so that a click shorter than one pass is still seen; the keys below are
    // treated the same way.
    io.MouseDown[0] = input.IsHeld(Key::MouseLeft) || input.WasPressed(Key::MouseLeft);
    io.KeyShift = input.IsShiftHeld();
    io.KeyCtrl = input.IsControlHeld();
    for (const auto [role, key] : kEditingKeys) {
        io.KeyMap[role] = static_cast<int>(key);
        io.KeysDown[static_cast<int>(key)] = input.IsHeld(key) || input.WasPressed(key);
    }
    io.AddInputCharactersUTF8(input.Text().c_str());
}

// Takes one draw list at a time, since its indices count from the first vertex of that list.
void Fill(MeshData& mesh, const ImDrawList& list, float screenHeight) {
    mesh.Clear();
    for (const ImDrawVert& vertex : list.VtxBuffer) {
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        mesh.positions.emplace_back(vertex.pos.x, screenHeight - vertex.pos.y, 0);
        mesh.colors.push_back({color.x, color.y, color.z, color.w});
        mesh.uvs[0].emplace_back(vertex.uv.x, vertex.uv.y, 0, 0);
    }
    mesh.indices.assign(list.IdxBuffer.begin(), list.IdxBuffer.end());
}

/// Writes one line. `colors` holds the tags that are open, which may run on into the next.
void WriteRichLine(std::string_view line, ImVec2 pen, std::vector<Color>& colors) {
    // Groups 1 to 3 are an opening colour tag, its closing tag and the tags that are dropped; the
    // last alternative is plain text. Its optional "<" lets an unknown tag or a lone "<" print as
    // written, as in "a < b".
    static const Regex kPiece(R"re(<color="?([#\w]+)"?>|(</color>)|(</?(?:b|i|size(?:=\w+)?)>)|<?[^<]*)re");
    for (const RegexMatch& piece : kPiece.Matches(line)) {
        if (!piece.groups[1].empty()) {
            // An unreadable colour repeats the current one, so that the closing tag still has an
            // entry of its own to remove. `colors` must not be empty, and the size check below
            // keeps the first entry.
            colors.push_back(Color::Parse(piece.groups[1]).value_or(colors.back()));
        } else if (!piece.groups[2].empty()) {
            if (colors.size() > 1) colors.pop_back();
        } else if (piece.groups[3].empty()) {
            ImGui::GetWindowDrawList()->AddText(pen, ImGui::GetColorU32(Tint(colors.back())), piece.groups[0].c_str());
            pen.x += ImGui::CalcTextSize(piece.groups[0].c_str()).x;
        }
    }
}

/// An active field edits a copy of its own, so a text from outside has to be put into that.
int ReplaceEditedText(ImGuiInputTextCallbackData* field) {
    field->DeleteChars(0, field->BufTextLen);
    field->InsertChars(0, static_cast<const char*>(field->UserData));
    return 0;
}

}  // namespace

/// What is kept between passes.
struct DebugGui::State {
    State() {
        // Stops ImGui from saving window positions to a file. The context exists by now, because
        // member initializers run before this body.
        ImGui::GetIO().IniFilename = nullptr;
        ApplyLook(ImGui::GetStyle());
        material.SetTexture("_MainTex", FontTexture(*ImGui::GetIO().Fonts));
    }
    ~State() { ImGui::DestroyContext(context); }

    ImGuiContext* context = ImGui::CreateContext();
    Material material{"Unlit", RenderState::Flat(BlendMode::Alpha)};
    Mesh mesh;
    std::string fieldText;  ///< As the field last showed it.
};

DebugGui::DebugGui(World& world) : m_world(world) {
    world.On(Phase::Layout).Subscribe(*this, [this] { RunPass(); });
}

DebugGui::~DebugGui() = default;

void DebugGui::RunPass() {
    // Ending the subscription keeps Draw from showing the last pass again once nobody listens. The
    // state is kept for later.
    if (!pass.HasListeners()) return m_drawing.End();
    if (!m_state) m_state = std::make_unique<State>();
    // Subscribed late, and so drawn after the game's own overlays.
    if (!m_drawing)
        m_drawing = m_world.Get<RenderSystem>().drawOverlays.Subscribe([this](Graphics& graphics) { Draw(graphics); });

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = Point(m_world.Get<Window>().Size());
    // ImGui requires a time step above zero, which a delta of 0 would break.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
    FeedInput(io, m_world.Get<Input>());
    ImGui::NewFrame();
    // Widgets are valid only between NewFrame and Render, so listeners must call them while `pass`
    // is being emitted.
    Guarded([this] { pass.Emit(*this); });
    ImGui::Render();
}

void DebugGui::Draw(Graphics& graphics) {
    // This data belongs to ImGui and lasts until the next NewFrame.
    const ImDrawData& data = *ImGui::GetDrawData();
    const float height = data.DisplaySize.y;
    for (const ImDrawList* list : std::span(data.CmdLists, static_cast<std::size_t>(data.CmdListsCount))) {
        Fill(m_state->mesh.Edit(), *list, height);
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4& clip = command.ClipRect;
            // The flip swaps the edges: at a height of 600, a clip from 100 to 250 below the top
            // becomes 350 to 500 above the bottom.
            graphics.SetClip(Rect::FromMinMax({clip.x, height - clip.w}, {clip.z, height - clip.y}));
            graphics.Draw(m_state->mesh, m_state->material,
                          {.firstIndex = static_cast<int>(command.IdxOffset), .indexCount = static_cast<int>(command.ElemCount)});
        }
    }
}

void DebugGui::Panel(const std::string& title, const Rect& area, const std::function<void()>& contents) {
    constexpr ImGuiWindowFlags kFixed = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                        ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoFocusOnAppearing |
                                        ImGuiWindowFlags_NoNav;
    ImGui::SetNextWindowPos(Point(area.Min()));
    ImGui::SetNextWindowSize(Point(area.Size()));
    // ImGui hides what follows "##" but identifies the window by the whole string, so panels with
    // the same title in one pass share one window.
    ImGui::Begin((title + "##panel").c_str(), nullptr, kFixed | (title.empty() ? ImGuiWindowFlags_NoTitleBar : 0));
    Guarded(contents);
    ImGui::End();
}

void DebugGui::Label(const Rect& area, std::string_view richText) {
    const auto lines = Split(richText, '\n');
    const ImVec2 corner = ImGui::GetWindowPos();
    // The draw list takes screen positions, hence the window's corner. The text hangs from the
    // lower edge of the area: two lines start 2.5 line heights above it, leaving half a line free
    // below.
    ImVec2 pen(corner.x + area.x, corner.y + area.Max().y - static_cast<float>((lines.size() + 0.5) * kLineHeight));
    std::vector<Color> colors = {Color::White()};
    for (const std::string& line : lines) {
        WriteRichLine(line, pen, colors);
        pen.y += kLineHeight;
    }
}

// True in the pass in which the click completes. The caption is also the identity, so buttons of
// one panel need different captions.
bool DebugGui::Button(const Rect& area, const std::string& caption) {
    ImGui::SetCursorPos(Point(area.Min()));
    return ImGui::Button(caption.c_str(), Point(area.Size()));
}

void DebugGui::TextField(const Rect& area, const std::string& name, std::string& text) {
    ImGui::SetCursorPos(Point(area.Min()));
    ImGui::SetNextItemWidth(area.width);
    // ImGui makes a field as high as its font plus twice the padding: an area of 21 with a font of
    // 13 needs 4.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {ImGui::GetStyle().FramePadding.x, (area.height - ImGui::GetFontSize()) / 2});
    // Gives the field the keyboard without a click, but leaves focus alone while another item is
    // active or the mouse is down, so that buttons can still be pressed.
    if (!ImGui::IsAnyItemActive() && !ImGui::IsMouseDown(0)) ImGui::SetKeyboardFocusHere();

    std::string buffer = text;
    buffer.resize(kLongestField);
    // A difference from what the field last showed means that the caller changed the text, so the
    // callback replaces ImGui's own copy. If the field showed "abc" and the caller cleared `text`,
    // the field would otherwise bring "abc" back while active.
    const ImGuiInputTextFlags flags = text == m_state->fieldText ? 0 : ImGuiInputTextFlags_CallbackAlways;
    ImGui::InputText(("##" + name).c_str(), buffer.data(), buffer.size(), flags, ReplaceEditedText, text.data());
    buffer.resize(std::char_traits<char>::length(buffer.data()));  // The field ends its text with a zero.
    // Both are updated together, so that typing is not taken for a change from outside in the next
    // pass.
    m_state->fieldText = text = buffer;
    ImGui::PopStyleVar();
}

}  // namespace Engine
