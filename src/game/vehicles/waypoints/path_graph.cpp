/*
 * Finds routes over waypoint graphs that come either from a text resource or from node objects in
 * the scene. In both, the links are set up first, and a search then turns each end of the trip
 * into the node whose sphere holds it, or else the nearest one. From there it expands the open
 * node with the lowest estimate until it reaches the goal. The text graph keeps costs and back
 * links in arrays indexed by node number, the scene graph keeps them on the nodes, so a new search
 * overwrites the last one's. A found route is appended from the finish backwards and leaves out
 * the start node.
 */
#include "game/vehicles/waypoints/path_graph.h"

#include <charconv>
#include <limits>

#include "engine/assets/fields.h"
#include "engine/assets/resources.h"
#include "engine/inject/container.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace Orv {
namespace {

// Stands for a cost not reached yet, so the first real cost found for a node is lower and replaces
// it.
constexpr float kLargest = std::numeric_limits<float>::max();
constexpr float kHeightToolReach = 20;  ///< Metres.

float SqrDistance(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return Dot(d, d);
}

/// Takes the first of the open nodes whose estimated cost is the lowest out of them.
PathNode* TakeCheapest(std::vector<PathNode*>& open) {
    auto best = open.begin();
    for (auto it = open.begin(); it != open.end(); ++it) {
        if ((*it)->F() < (*best)->F()) best = it;
    }
    PathNode* cheapest = *best;
    open.erase(best);
    return cheapest;
}

// Empty parts are kept: "a,,b" gives three parts and an empty text gives one empty part, so
// callers may take front() without a check. The parts are views into the text and last only as
// long as it does.
std::vector<std::string_view> SplitBy(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Dropping '\r' lets texts with Windows line ends parse, since Load splits on '\n' alone.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trimmed(text);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole trimmed text, so "12x" and an empty field both give nullopt.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void PathGraphOptimized::Describe(Fields& fields) {
    fields.Optional("graphName", m_graphName);
}

void PathGraphOptimized::Inject(Container& services) {
    m_resources = &services.Get<Resources>();
}

void PathGraphOptimized::OnCreated() {
    LoadByName();
}

void PathGraphOptimized::SetGraphName(std::string name) {
    m_graphName = std::move(name);
    LoadByName();
}

// Needs Inject to have run once a name is set, since it reads through m_resources. When the text
// is not found, Load is not called and the graph held before stays.
void PathGraphOptimized::LoadByName() {
    if (m_graphName.empty()) return;
    const auto text = m_resources->Files().TryRead(std::string(Resources::kFolder) + "Ways/" + m_graphName + ".txt");
    if (!text) return Log::Error("PathGraphOptimized: there is no graph {}", m_graphName);
    Load(*text);
}

bool PathGraphOptimized::Load(std::string_view text) {
    m_isInit = false;
    const auto lines = SplitBy(text, '\n');
    const auto count = Parse<int>(lines.front());
    // Emptying the graph on refusal means a text that fails halfway leaves no partly filled nodes
    // behind. Indices here start at zero, hence the + 1 for the log.
    const auto refuse = [&](int line, std::string_view why) {
        Log::Error("PathGraphOptimized {}: line {} {}", m_graphName, line + 1, why);
        Init(0);
        return false;
    };
    if (!count || *count < 0) return refuse(0, "is no node count");
    // One line for the count and two for each node: 3 nodes need at least 7 lines. Extra lines,
    // such as the empty one after a final line break, are allowed.
    if (std::ssize(lines) < 1 + 2 * *count) return refuse(0, "counts more nodes than the text holds");
    Init(*count);
    for (int i = 0; i < *count; ++i) {
        const auto fields = SplitBy(lines[1 + 2 * i], ',');
        std::array<float, 4> numbers{};
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            const auto number = k < fields.size() ? Parse<float>(fields[k]) : std::nullopt;
            if (!number) return refuse(1 + 2 * i, "is no node");
            numbers[k] = *number;
        }
        // The fifth field may be missing; anything but "True" counts as not fixed.
        const bool isFixedY = fields.size() > 4 && Trimmed(fields[4]) == "True";
        m_positions[i] = {numbers[0], numbers[1], numbers[2]};
        m_sqrRadiuses[i] = numbers[3] * numbers[3];
        m_nodes[i] = {m_positions[i], numbers[3], isFixedY};

        const auto links = SplitBy(lines[2 + 2 * i], ',');
        const auto linkCount = Parse<int>(links.front());
        // The stated number must match the entries exactly: "2,4,7" splits into three parts, 1 +
        // 2, and passes, while a trailing comma adds an empty part and is refused.
        if (!linkCount || *linkCount < 0 || std::ssize(links) != 1 + *linkCount) return refuse(2 + 2 * i, "is no list of links");
        for (int k = 1; k <= *linkCount; ++k) {
            const auto index = Parse<int>(links[k]);
            if (!index || *index < 0 || *index >= *count) return refuse(2 + 2 * i, "links to a node that is not there");
            // Links run one way. A way back exists only if the other node's own line lists this
            // one.
            m_links[i].push_back(*index);
        }
    }
    Log::Info("PathGraphOptimized: Успешно считан. Точек:{0}", *count);
    m_isInit = true;
    return true;
}

// Gives every per-node array the same size, so an index below m_count is valid in all of them.
void PathGraphOptimized::Init(int count) {
    m_count = count;
    m_positions.assign(count, Vec3(0));
    m_sqrRadiuses.assign(count, 0);
    m_links.assign(count, {});
    m_nodes.assign(count, {});
    m_nodeG.assign(count, kLargest);
    m_nodeF.assign(count, kLargest);
    m_closed.assign(count, false);
    m_open.assign(count, false);
    m_nodeDirect.assign(count, -1);
    m_openList.clear();
    m_openList.reserve(count);
}

std::vector<PathGraphNode> PathGraphOptimized::GetNodes() {
    // Tries the load again if none has succeeded so far. If that fails too, the result is an empty
    // list.
    if (!m_isInit) LoadByName();
    if (!m_isInit) Log::Error("PathGraph. Граф не был считан");
    return m_nodes;
}

// Gives 0 for an empty graph, so the index must be checked against m_count before use, as NodeAt
// does.
int PathGraphOptimized::GetNearestNodeIndex(Vec3 position) const {
    int nearest = 0;
    float best = kLargest;
    for (int i = 0; i < m_count; ++i) {
        const float distance = SqrDistance(position, m_positions[i]);
        if (distance < best) best = distance, nearest = i;
    }
    return nearest;
}

// Where spheres overlap, the lowest index wins, not the closest centre. A point exactly on the
// border counts as inside.
int PathGraphOptimized::GetNodeIndex(Vec3 position) const {
    for (int i = 0; i < m_count; ++i) {
        if (SqrDistance(position, m_positions[i]) <= m_sqrRadiuses[i]) return i;
    }
    return -1;
}

int PathGraphOptimized::GetCurrentOrNearestNodeIndex(Vec3 position) const {
    for (int i = 0; i < m_count; ++i) {
        if (SqrDistance(position, m_positions[i]) < m_sqrRadiuses[i]) return i;
    }
    return GetNearestNodeIndex(position);
}

// Turns both "not found" forms, -1 and the 0 of an empty graph, into nullopt.
std::optional<PathGraphNode> PathGraphOptimized::NodeAt(int index) const {
    if (index < 0 || index >= m_count) return std::nullopt;
    return PathGraphNode{m_positions[index], m_nodes[index].radius, false};
}

std::optional<PathGraphNode> PathGraphOptimized::GetNearestNode(Vec3 position) {
    return NodeAt(GetNearestNodeIndex(position));
}

std::optional<PathGraphNode> PathGraphOptimized::GetNode(Vec3 position) {
    return NodeAt(GetNodeIndex(position));
}

std::optional<PathGraphNode> PathGraphOptimized::GetCurrentOrNearestNode(Vec3 position) {
    return NodeAt(GetCurrentOrNearestNodeIndex(position));
}

// m_nodeF and m_nodeDirect keep their old values: with the costs back at kLargest, FindPath writes
// both when it first lowers a node's cost, before it reads them.
void PathGraphOptimized::ClearData() {
    m_openList.clear();
    std::ranges::fill(m_nodeG, kLargest);
    m_open.assign(m_count, false);
    m_closed.assign(m_count, false);
}

// For a route over nodes 0, 3 and 5 the path receives the finish point, node 5, then node 3, so it
// is read from back to front. Entries already in the path stay, and nothing is added when the
// result is false.
bool PathGraphOptimized::FindPath(Vec3 start, Vec3 finish, std::vector<PathGraphNode>& path) {
    // Without nodes the index lookup would still give 0, which is no valid index into the arrays.
    if (m_count < 1) return false;
    const int first = GetCurrentOrNearestNodeIndex(start);
    const int goal = GetCurrentOrNearestNodeIndex(finish);
    if (first == goal) {
        path.push_back({finish, 0, false});
        return true;
    }
    ClearData();
    m_nodeG[first] = 0;
    int current = first;
    int expansions = 0;
    bool isFound = true;
    while (current != goal) {
        for (const int next : m_links[current]) {
            if (!m_closed[next] && !m_open[next]) {
                m_openList.push_back(next);
                m_open[next] = true;
            }
            // Costs add up squared lengths, so two hops of 3 m cost 9 + 9 = 18 against 36 for a
            // single hop of 6 m: the search favours chains of short hops.
            const float g = m_nodeG[current] + SqrDistance(m_positions[current], m_positions[next]);
            if (m_nodeG[next] > g) {
                m_nodeG[next] = g;
                m_nodeF[next] = g + SqrDistance(m_positions[current], m_positions[goal]);
                m_nodeDirect[next] = current;
            }
        }
        m_closed[current] = true;
        // Ends the search when nothing is left to open, and caps it at m_count expansions.
        if (++expansions == m_count || m_openList.empty()) {
            isFound = false;
            break;
        }
        std::size_t best = 0;
        for (std::size_t k = 1; k < m_openList.size(); ++k) {
            if (m_nodeF[m_openList[k]] < m_nodeF[m_openList[best]]) best = k;
        }
        current = m_openList[best];
        m_open[current] = false;
        m_openList.erase(m_openList.begin() + static_cast<std::ptrdiff_t>(best));
    }
    if (!isFound) return false;
    path.push_back({finish, 0, false});
    for (int steps = 0; current != first; current = m_nodeDirect[current]) {
        // A chain without repeats cannot be longer than the number of nodes, so more steps mean
        // that the back links run in a circle.
        if (++steps > m_count) throw std::runtime_error("Зацикливание");
        path.push_back(m_nodes[current]);
    }
    return true;
}

void PathNode::Describe(Fields& fields) {
    fields.Optional("radius", radius);
    fields.Optional("exclude", exclude);
    fields.Optional("isFixedY", isFixedY);
}

void PathNode::OnCreated() {
    // Taken once. Moving the object later does not change this copy, which is what linking and
    // searching read.
    position = Owner().Position();
}

// The flag is spelled the way PathGraphOptimized::Load compares it.
std::string PathNode::ToString() const {
    return fmt::format("{},{},{},{},{}", position.x, position.y, position.z, radius, isFixedY ? "True" : "False");
}

void PathGraph::OnFirstFrame() {
    InitLinks();
}

// Must run before any query, and again when nodes are added, removed or moved, since links are not
// updated elsewhere. The links are plain pointers to the nodes and do not keep them alive.
void PathGraph::InitLinks() {
    m_nodes = Owner().GetComponentsInChildren<PathNode>();
    m_links.assign(m_nodes.size(), {});
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        // The id is the node's place in m_nodes and also its index into m_links, so numbering has
        // to finish before the linking below, which compares ids with the exclude lists.
        m_nodes[i]->id = static_cast<int>(i);
        m_nodes[i]->Owner().SetName(fmt::format("node {}", i));
    }
    for (const auto& a : m_nodes) {
        for (const auto& b : m_nodes) {
            // Exclusion works in one direction: a listing b drops the link from a to b, but b
            // still links to a unless it lists a as well.
            if (a == b || std::ranges::find(a->exclude, b->id) != a->exclude.end()) continue;
            // Spheres that only touch are not linked: radii 2 and 3 link at 4.9 m but not at 5 m.
            if (Distance(a->position, b->position) < a->radius + b->radius) m_links[a->id].push_back(b.Get());
        }
    }
}

// Works on the nodes gathered by InitLinks. A node with no terrain within reach below it keeps its
// height, and links stay as they were even though distances change.
void PathGraph::CalculateNodesHeight(Physics& physics, float height) {
    const LayerMask terrain = LayerMask::Of({"Terrain"});
    for (const auto& node : m_nodes) {
        if (node->isFixedY) continue;
        if (const auto hit = physics.Raycast({node->position, -kUp}, kHeightToolReach, terrain)) {
            Vec3 raised = node->Owner().Position();
            raised.y = hit->point.y + height;
            node->Owner().SetPosition(raised);
            // Keeps the copy used by searches in step with the moved object.
            node->position = raised;
        }
    }
}

std::optional<std::array<Vec2, 2>> PathGraph::SearchIntersection(const PathNode& nodeA, const PathNode& nodeB) {
    const Vec2 a{nodeA.position.x, nodeA.position.z};
    const Vec2 b{nodeB.position.x, nodeB.position.z};
    const float distance = glm::distance(a, b);
    const float ra = nodeA.radius;
    const float rb = nodeB.radius;
    // With positive radii this also turns away coincident centres, which would otherwise lead to a
    // division by zero below.
    if (distance > ra + rb || distance < std::min(ra, rb)) return std::nullopt;
    // From A along the line of centres to the chord that joins the two crossings, then half the chord to either side.
    const float along = (ra * ra - rb * rb + distance * distance) / (2 * distance);
    const float half = std::sqrt(std::max(0.0f, ra * ra - along * along));
    const Vec2 axis = (b - a) / distance;
    const Vec2 chord = a + axis * along;
    const Vec2 across{-axis.y, axis.x};
    // With radii of 5 and centres at (0, 0) and (8, 0), along is 64 / 16 = 4 and half is the root
    // of 25 - 16, so 3, giving (4, 3) and (4, -3).
    return std::array{chord + across * half, chord - across * half};
}

PathNode* PathGraph::Nearest(Vec3 position) const {
    PathNode* nearest = nullptr;
    float best = kLargest;
    for (const auto& node : m_nodes) {
        const float distance = SqrDistance(position, node->position);
        if (distance < best) best = distance, nearest = node.Get();
    }
    return nearest;
}

PathNode* PathGraph::Holding(Vec3 position) const {
    for (const auto& node : m_nodes) {
        if (SqrDistance(position, node->position) <= node->radius * node->radius) return node.Get();
    }
    return nullptr;
}

std::optional<PathGraphNode> PathGraph::GetNearestNode(Vec3 position) {
    const PathNode* node = Nearest(position);
    return node ? std::optional(AsRoute(*node)) : std::nullopt;
}

std::optional<PathGraphNode> PathGraph::GetNode(Vec3 position) {
    const PathNode* node = Holding(position);
    return node ? std::optional(AsRoute(*node)) : std::nullopt;
}

std::optional<PathGraphNode> PathGraph::GetCurrentOrNearestNode(Vec3 position) {
    const PathNode* node = Holding(position);
    if (!node) node = Nearest(position);
    return node ? std::optional(AsRoute(*node)) : std::nullopt;
}

// Costs and estimates are plain distances in metres here, and the estimate is measured to the
// finish point itself rather than to the goal node.
bool PathGraph::FindPath(Vec3 start, Vec3 finish, std::vector<PathGraphNode>& path) {
    PathNode* first = Holding(start) ? Holding(start) : Nearest(start);
    PathNode* goal = Holding(finish) ? Holding(finish) : Nearest(finish);
    if (!first || !goal) return false;
    if (first == goal) {
        path.push_back({finish, 0, false});
        return true;
    }
    std::vector<PathNode*> open, closed;
    // The search state lives on the nodes, so whatever the previous search left there has to be
    // reset first.
    for (const auto& node : m_nodes) node->g = kLargest, node->parentNode = nullptr;
    first->g = 0;
    first->h = Distance(first->position, finish);
    PathNode* current = first;
    const auto isIn = [](const std::vector<PathNode*>& list, PathNode* node) {
        return std::ranges::find(list, node) != list.end();
    };
    while (current != goal) {
        for (PathNode* next : m_links[current->id]) {
            const float g = current->g + Distance(current->position, next->position);
            // The first node never enters closed and may be opened again by a neighbour. Its cost
            // of 0 cannot be lowered, so its parent stays null.
            if (!isIn(open, next) && !isIn(closed, next)) open.push_back(next);
            if (next->g > g) {
                next->parentNode = current;
                next->g = g;
                next->h = Distance(next->position, finish);
            }
        }
        if (open.empty()) break;
        current = TakeCheapest(open);
        closed.push_back(current);
    }
    const bool isFound = current == goal;
    if (isFound) path.push_back({finish, 0, false});
    // This walk also runs after a failed search and then appends the chain back from the node
    // expanded last, without the finish point. Callers must go by the returned value, not by
    // whether the path is empty.
    for (int steps = 0; current && current != first && steps <= std::ssize(m_nodes); current = current->parentNode, ++steps)
        path.push_back(AsRoute(*current));
    return isFound;
}

}  // namespace Orv
