/*
 * Runs as a chain of animations on one line of the list. Animate lifts the line with Custom1,
 * whose end calls MoveStart; the glide then calls UpdatePlace as it advances, and its end plays
 * Custom2, which leads to Land. m_from, m_to and m_through describe the climb throughout and use
 * the row order that m_items had at the start. m_isAnimating falling in between keeps the glide
 * from starting.
 */
#include "engine/canvas/controls/scroll_view.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/foundation/i_development_data.h"
#include "game/menus/rating/wnd_rating.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_layer/tools/bkgue_tools.h"

// The climb of the player's line after a battle: it lifts off, glides to its new place while the list scrolls along, and
// every line that it passes steps aside while it counts the places won.

namespace Orv {
namespace {

constexpr float kScrollSeconds = 1;
constexpr float kPassReach = 20;  ///< Units within which the moving line counts as having reached another.
constexpr float kPassSeconds = 2;
constexpr Color kFall = {1, 0, 0, 1};
constexpr Color kRise = {0, 1, 0, 1};

}  // namespace

// Centres the target where it can, and rests at an end for rows within half a view of it. With 20
// lines and 6 visible, row 10 gives (10 - 3) / 14 = 0.5, so the result is 0.5. The middle branch
// is reached only when lines exceeds visible, so the divisor stays positive.
float WndRating::ScrollPosition(int target, int lines, int visible) {
    const int half = visible / 2;
    float below = 0;
    if (target >= lines - half) {
        below = 1;
    } else if (target > half) {
        below = (target - visible * 0.5f) / static_cast<float>(lines - visible);
    }
    return 1 - below;
}

float WndRating::ScrollTo(int target) const {
    // Cut down to whole rows; a partly visible row does not count.
    const int visible = static_cast<int>(RectTransform::Of(m_scrollC->Owner()).Height() / m_itemSize);
    const float position = ScrollPosition(target, static_cast<int>(m_items.size()), visible);
    KelDebug::Log(KelDebug::Source::Temp, "ScrollTo {0}", position);
    return position;
}

void WndRating::Animate(int from, int to) {
    // Rows outside the list leave everything as it was, including an armed climb.
    if (from < 0 || to < 0 || from >= std::ssize(m_items) || to >= std::ssize(m_items)) return;
    m_doAnimate = false;
    m_isAnimating = true;
    m_through.clear();
    KelController& line = *m_items[from];
    line.View().ShowWidget("FrameActive", true);
    // The line is the last sibling while it moves; Land gives it the index of its new row.
    line.Owner().SetSiblingIndex(line.Owner().Parent()->ChildCount() - 1);
    line.SetWidget("Change", from < to ? kFall : kRise);
    // Collects the passed lines from the target row back towards the start, without the moving
    // line. From row 7 to row 4 that is rows 4, 5 and 6, so entry i stands for row m_to + i; in a
    // fall it is m_to - i.
    for (int i = 0; i < std::abs(from - to); ++i) m_through.push_back(m_items[from < to ? to - i : to + i]);
    m_from = from;
    m_to = to;
    line.View().PlayAnimation(KelAnimationEvent::Custom1);
    ITweenAnimation& tweens = TweenService();
    const int scroll = AddTween(tweens.DOVerticalNormalizedPos(*m_scrollC, ScrollTo(from), kScrollSeconds));
    tweens.SetEase(scroll, TweenEase::InOutCubic);
    DelayedAction(kScrollSeconds, [this] { m_tools->PlaySound(m_sound1); });
}

void WndRating::MoveStart(KelController& line) {
    if (!m_isAnimating) return KelDebug::Log(KelDebug::Source::Temp, "Custom1 complete, interrupted");
    m_animatingCont = line;
    ITweenAnimation& tweens = TweenService();
    const int scroll = AddTween(tweens.DOVerticalNormalizedPos(*m_scrollC, ScrollTo(m_to), m_animationTime));
    tweens.SetEase(scroll, TweenEase::InOutCubic);
    // Read now, because the line at the target row steps aside later and would no longer mark the
    // goal.
    const Vec2 end = m_items[m_to]->Rect().AnchoredPosition();
    // The tweens hold a handle, since the list may be rebuilt and the line killed while they run.
    const Handle<KelController> moving = line;
    const int move = AddTween(tweens.To<Vec2>([moving] { return moving ? moving->Rect().AnchoredPosition() : Vec2{}; },
                                              [moving](Vec2 at) {
                                                  if (moving) moving->SetPositionSimple(at);
                                              },
                                              end, m_animationTime));
    tweens.SetEase(move, TweenEase::InOutCubic);
    tweens.OnUpdate(move, [this] { UpdatePlace(); });
    tweens.OnComplete(move, [this, moving] {
        m_tools->PlaySound(m_sound3);
        if (moving) moving->View().PlayAnimation(KelAnimationEvent::Custom2);
    });
}

// Handles at most one passed line per call. Climbing from place 8 to 5, the first line passed
// gives row 6 and place 7: the player's line shows 7 and +1, and the passed line goes from 7 to 8.
void WndRating::UpdatePlace() {
    if (!m_animatingCont || !m_ratings) return;
    const float y = m_animatingCont->Rect().AnchoredPosition().y;
    const bool falls = m_from < m_to;
    const Rating::List& board = m_ratings->list;
    for (std::size_t i = 0; i < m_through.size(); ++i) {
        KelController* reached = m_through[i].Get();
        if (!reached) continue;
        const float other = reached->Rect().AnchoredPosition().y;
        if (falls ? y > other + kPassReach : y < other - kPassReach) continue;
        m_animatingCont->View().PlayAnimation(KelAnimationEvent::Custom3);
        // Turns the position in m_through back into a row. This holds while lines leave from the
        // end of m_through, which is the side nearest the start, as the entries before them keep
        // their index.
        const int k = falls ? m_to - static_cast<int>(i) : static_cast<int>(i) + m_to;
        if (k < 0 || k >= std::ssize(board)) return;
        const int place = board[k]->place;
        m_animatingCont->SetWidget("Place", place);
        if (falls) {
            m_animatingCont->SetWidget("Change", place - board[m_from]->place);
            reached->SetWidget("Place", place - 1);
        } else {
            m_animatingCont->SetWidget("Change", fmt::format("+{}", static_cast<int>(m_animatePlaces.x) - place));
            reached->SetWidget("Place", place + 1);
        }
        MoveLine(k);
        m_through.erase(m_through.begin() + static_cast<std::ptrdiff_t>(i));
        m_tools->PlaySound(m_sound2);
        return;
    }
}

// Shifts a passed line by one step, down in a climb and up in a fall. The passed lines share
// kPassSeconds, so three of them take about 0.67 seconds each. A climb that passes no line never
// gets here, so the divisor is not zero.
void WndRating::MoveLine(int index) {
    if (index < 0 || index >= std::ssize(m_items) || !m_items[index]) return;
    const Handle<KelController> line = m_items[index];
    const Vec2 from = line->Rect().AnchoredPosition();
    const Vec2 end{from.x, from.y + (m_from < m_to ? kLineStep : -kLineStep)};
    ITweenAnimation& tweens = TweenService();
    const int move = AddTween(tweens.To<Vec2>([line] { return line ? line->Rect().AnchoredPosition() : Vec2{}; },
                                              [line](Vec2 at) {
                                                  if (line) line->SetPositionSimple(at);
                                              },
                                              end, kPassSeconds / static_cast<float>(std::abs(m_from - m_to))));
    tweens.SetEase(move, TweenEase::Linear);
}

// Brings m_items into the order now on screen by moving the line from m_from to m_to. The line
// that has come to stand at the old row takes its frame from the board's entry for that row.
void WndRating::Land() {
    if (m_from < 0 || m_from >= std::ssize(m_items) || m_to < 0 || m_to >= std::ssize(m_items)) return;
    const Handle<KelController> moving = m_items[m_from];
    m_items.erase(m_items.begin() + m_from);
    m_items.insert(m_items.begin() + m_to, moving);
    if (moving) moving->Owner().SetSiblingIndex(m_to);
    if (m_ratings && m_from < std::ssize(m_ratings->list) && m_items[m_from]) {
        m_items[m_from]->View().SetActiveChildren("FrameActive", m_ratings->list[m_from]->IsMe());
    }
    m_isAnimating = false;
}

void WndRating::OnFrame() {
    // Climbs on demand, for those who draw the list.
    if (!m_developmentData || !m_developmentData->DebugOn()) return;
    const Input& input = *m_inputDevices;
    const auto start = [&](Key key, int from, int to) {
        // Starts directly, without ReorderForClimb, so it moves whichever line stands at that row.
        if (input.WasPressed(key) && from < std::ssize(m_items)) Animate(from, to);
    };
    start(Key::U, 8, 1);
    start(Key::D, 6, 2);
    start(Key::T, 8, 1);
}

}  // namespace Orv
