/*
 * Cuts a bot's planned path into sections and walks it waypoint by waypoint. BeginMove stores the
 * unit and the target, and Recalculate plans the whole path, splits it and makes the first section
 * current. TakeNextPoint then advances inside the section and goes over to the next one at its
 * end. RecalculateCurrentSection plans only the current section again, up to its own target, and
 * leaves the others alone.
 */
#include "game/vehicles/navigation/path_manager.h"

#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "game/contracts/bots/i_bot_settings.h"
#include "game/vehicles/navigation/i_movable.h"
#include "game/vehicles/navigation/path_calculator.h"

namespace Orv {

PathSection::PathSection(ICalculatorPath* calculatorPath) : m_calculatorPath(calculatorPath) {
    m_correctInit = calculatorPath != nullptr;
    if (!m_correctInit) Log::Error("Передан пустой калькулятор путей");
}

PathSection::PathSection(ICalculatorPath* calculatorPath, const NavPath& path) : PathSection(calculatorPath, path.corners) {}

PathSection::PathSection(ICalculatorPath* calculatorPath, std::vector<Vec3> points)
    : m_path(std::move(points)), m_calculatorPath(calculatorPath) {
    // Unlike the first constructor, this one takes a null calculator without an error. The section
    // can then still report its points, but TakeNextPoint and Recalculate refuse.
    m_correctInit = calculatorPath != nullptr;
}

Vec3 PathSection::CurrentWaypoint() const {
    if (m_indexPoint < 0 || m_indexPoint >= static_cast<int>(m_path.size())) {
        Log::Error("Попытка получить точку с индексом {0}, выходящим за количество точек {1}", m_indexPoint, m_path.size());
        return Vec3(0);
    }
    return m_path[static_cast<std::size_t>(m_indexPoint)];
}

bool PathSection::TakeNextPoint() {
    // The size is cast to int before 1 is taken off: an empty path gives -1 and fails the test,
    // where an unsigned size would wrap to a huge number.
    if (!m_correctInit || m_indexPoint < 0 || m_indexPoint >= static_cast<int>(m_path.size()) - 1) return false;
    ++m_indexPoint;
    return true;
}

// Only looks ahead and leaves the index alone. The zero vector could be a real point, so callers
// must go by the flag.
Vec3 PathSection::NextWaypoint(bool& exists) const {
    exists = m_indexPoint >= 0 && m_indexPoint + 1 < static_cast<int>(m_path.size());
    return exists ? m_path[static_cast<std::size_t>(m_indexPoint) + 1] : Vec3(0);
}

bool PathSection::Recalculate(const IBotMovable& unit) {
    return Recalculate(unit, unit.Position(), m_target);
}

bool PathSection::Recalculate(const IBotMovable& unit, const Vec3& fromPoint) {
    return Recalculate(unit, fromPoint, m_target);
}

bool PathSection::Recalculate(const IBotMovable& unit, const Vec3& fromPoint, const Vec3& target) {
    if (!m_correctInit) return false;
    // The walk restarts at the first point even if the calculation fails, in which case the old
    // points stay. A target passed in here is used for this call only and does not replace the
    // stored one.
    m_indexPoint = 0;
    const NavPath path = m_calculatorPath->Calculate(unit, fromPoint, target);
    if (path.corners.empty()) return false;
    m_path = path.corners;
    m_calculated = true;
    return true;
}

void PathManager::Inject(Container& services) {
    // Both services are optional: without a calculator Recalculate returns false, and without
    // settings the section length keeps its default.
    m_calculatorPath = services.TryGet<ICalculatorPath>();
    if (const auto* settings = services.TryGet<IBotSettings>()) m_maxDistanceSection = settings->Tuning().maxDistanceSectionPath;
}

bool PathManager::BeginMove(const IBotMovable& unit, const Vec3& target) {
    m_unit = unit;
    m_target = target;
    m_isEmptyPath = false;
    return Recalculate(unit.Position());
}

bool PathManager::Recalculate() {
    return m_unit && Recalculate(m_unit->Position());
}

bool PathManager::Recalculate(const Vec3& fromPoint) {
    m_indexSection = 0;
    m_sections.clear();
    m_sectionsVector.clear();
    // Set before the early returns and cleared only once there are sections, so that a failed plan
    // reports an empty path.
    m_isEmptyPath = true;
    if (!m_unit || !m_calculatorPath) return false;
    m_path = m_calculatorPath->Calculate(*m_unit, fromPoint, m_target);
    // A single corner makes no leg to drive. Split also relies on this check, as it reads the
    // first corner unasked.
    if (m_path.corners.size() <= 1) return false;
    Split(m_path.corners);
    if (m_sections.empty()) return false;
    m_currentSection = m_sections.front();
    // Keeps the end of each section, in driving order, for Sections().
    for (const auto& section : m_sections) m_sectionsVector.push_back(section->Target());
    m_isEmptyPath = false;
    if (m_autoRecalculateSections) return m_currentSection->Recalculate(*m_unit, fromPoint, m_currentSection->Target());
    return true;
}

// Cuts only at corners, so a single long leg stays whole. With a limit of 75 m and legs A-B 40,
// B-C 50 and C-D 30, the sum reaches 90 at C, which gives the sections A, B, C and C, D.
void PathManager::Split(const std::vector<Vec3>& corners) {
    std::vector<Vec3> points{corners.front()};
    float length = 0;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        points.push_back(corners[i + 1]);
        length += Distance(corners[i], corners[i + 1]);
        // The second test is false on the last leg, which closes the final section however short
        // it is.
        if (length < m_maxDistanceSection && i + 2 != corners.size()) continue;
        auto section = std::make_shared<PathSection>(m_calculatorPath, points);
        section->SetTarget(corners[i + 1]);
        m_sections.push_back(std::move(section));
        // The next section starts at the corner where this one ended; TakeNextPoint counts on that
        // shared corner.
        points = {corners[i + 1]};
        length = 0;
    }
}

PathSection* PathManager::CurrentSection() const {
    return m_currentSection.get();
}

bool PathManager::RecalculateCurrentSection() {
    return m_unit && RecalculateCurrentSection(m_unit->Position());
}

bool PathManager::RecalculateCurrentSection(const Vec3& fromPoint) {
    PathSection* section = CurrentSection();
    return section && m_unit && section->Recalculate(*m_unit, fromPoint, section->Target());
}

bool PathManager::TakeNextSection() {
    if (m_indexSection < 0 || m_indexSection >= static_cast<int>(m_sections.size()) - 1) return false;
    // Has to be read before the current section changes, or it would give a point of the new
    // section.
    m_prevWaypoint = CurrentWaypoint();
    m_currentSection = m_sections[static_cast<std::size_t>(++m_indexSection)];
    return true;
}

bool PathManager::TakeNextPoint() {
    PathSection* section = CurrentSection();
    if (!section) return false;
    // Read before the step, because a successful step moves the index on.
    const Vec3 left = section->CurrentWaypoint();
    if (section->TakeNextPoint()) {
        m_prevWaypoint = left;
        return true;
    }
    // A fresh section stands at its start, which is the corner just reached, so one more step is
    // needed. After A, B, C the walk enters C, D at C and goes straight on to D, with C as the
    // previous waypoint.
    return TakeNextSection() && CurrentSection()->TakeNextPoint();
}

Vec3 PathManager::NextWaypoint(bool& exists) const {
    exists = false;
    const PathSection* section = CurrentSection();
    if (!section) return Vec3(0);
    const Vec3 inSection = section->NextWaypoint(exists);
    if (exists) return inSection;
    exists = m_indexSection >= 0 && m_indexSection + 1 < static_cast<int>(m_sections.size());
    return exists ? m_sections[static_cast<std::size_t>(m_indexSection) + 1]->Target() : Vec3(0);
}

Vec3 PathManager::CurrentWaypoint() const {
    const PathSection* section = CurrentSection();
    return section ? section->CurrentWaypoint() : Vec3(0);
}

Vec3 PathManager::WaypointCurrentSection() const {
    const PathSection* section = CurrentSection();
    return section ? section->Target() : Vec3(0);
}

std::vector<Vec3> PathManager::Path() const {
    const PathSection* section = CurrentSection();
    // Without a section the list holds one zero point, so a list that is not empty does not prove
    // that there is a path.
    return section ? section->Path() : std::vector<Vec3>{Vec3(0)};
}

int PathManager::IndexPoint() const {
    const PathSection* section = CurrentSection();
    return section ? section->IndexPoint() : 0;
}

}  // namespace Orv
