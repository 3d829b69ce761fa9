#pragma once

namespace Engine {
class RectTransform;
class ScrollView;
}  // namespace Engine

namespace Orv {

/// Glides a row of day cards so that this one comes to the middle, as far as the row's ends allow.
void ScrollToCard(Engine::ScrollView& row, const Engine::RectTransform& card);

}  // namespace Orv
