/*
 * Works out, once in the constructor, how a screen's aspect departs from the reference, and points
 * the canvas at the side to match. The size and ratio methods then build on those stored results,
 * and the ratio methods also read the canvas's present match value.
 */
#include "game/ui_framework/tools/kel_resolution_params.h"

#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_debug.h"

namespace Orv {

KelResolutionParams::KelResolutionParams(Vec2 screen, Vec2 reference, Canvas* scaler, bool log)
    : current(screen), previous(reference), dif(screen - reference), canvasScaler(scaler) {
    // At a reference of 1920x1080, a 1440x1080 screen gives an expected width of 1920, a
    // difference of -480, a share of -0.25 and a height to fit of 810.
    proportionalWidth = ToInt(previous.x * (current.y / previous.y));
    const auto expected = static_cast<float>(proportionalWidth);
    difference = ToInt(current.x - expected);
    clampedX = current.x < expected;
    clampedY = current.x > expected;
    widthPercent = current.x / expected;
    differencePercent = static_cast<float>(difference) / expected;
    correctionX = previous.x * differencePercent;
    fitInHeight = ToInt(clampedX ? current.y * (differencePercent + 1) : current.y);
    fitInHeightPercent = static_cast<float>(fitInHeight) / current.y;

    // 1 matches the height and 0 the width, which an equal aspect also gets. Only the matched
    // side's ratio is filled in; the other stays 1.
    if (scaler) {
        scaler->SetMatchWidthOrHeight(clampedY ? 1 : 0);
        KelDebug::Log(KelDebug::Source::Temp, "cs.matchWidthOrHeight {0}", scaler->MatchWidthOrHeight());
        if (clampedY) {
            matchHeightDifWidth = previous.y / current.y;
        } else {
            matchWidthDifHeight = previous.x / current.x;
        }
    }
    if (log) {
        KelDebug::Log(KelDebug::Source::Core,
                      "<color=brown> Resolution {0}, expectedWidth: {1}({2}%), clampedX: {3}, height to fit: {4} </color>",
                      current, proportionalWidth, differencePercent, clampedX, fitInHeight);
    }
}

int KelResolutionParams::ActiveWidth() const {
    // A wider screen keeps the reference height and stretches the width: 2400x1080 gives 2400
    // before the scale.
    return ToInt((clampedY ? current.x / current.y * previous.y : KelGUI::ReferencedResolution().x) * KelGUI::ResolutionScale());
}

int KelResolutionParams::ActiveHeight() const {
    const Vec2 reference = KelGUI::ReferencedResolution();
    return ToInt((clampedX ? reference.x / current.x * current.y : reference.y) * KelGUI::ResolutionScale());
}

float KelResolutionParams::DifWidth() const {
    // With the match that the constructor set, this and `DifHeight` return the same ratio, that of
    // the matched side.
    return canvasScaler->MatchWidthOrHeight() == 0 ? previous.x / current.x : matchHeightDifWidth;
}

float KelResolutionParams::DifHeight() const {
    return canvasScaler->MatchWidthOrHeight() == 1 ? previous.y / current.y : matchWidthDifHeight;
}

std::string KelResolutionParams::ToString() const {
    return Format("<color=brown> Resolution {0}, expectedWidth: {1}({2}%), clampedX {3}, height to fit: {4} </color>", current,
                  proportionalWidth, differencePercent, clampedX, fitInHeight);
}

}  // namespace Orv
