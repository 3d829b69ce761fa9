/*
 * Runs a small feed-forward network and logs what comes out. Calculate builds the net on first
 * use, then takes the input, hidden and output layers in turn; Pass works out each neuron's output
 * and adds it, weighted, to the inputs of the neurons it links to. Neurons, links and layers refer
 * to each other by integer ids, which the net's maps resolve. The error functions share
 * MeanOfSquares, and the delta functions work from outputs that a pass has already set.
 */
#include "game/foundation/components/neuron_net.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

namespace Orv {
namespace {

// The distance function reshapes each signed error before it is squared. With ideal 1 and results
// 0.5 and 0, Same gives (0.25 + 1) / 2 = 0.625. The results must not be empty, as their count is
// the divisor.
float MeanOfSquares(float ideal, std::span<const float> results, float (*distance)(float)) {
    float sum = 0;
    for (const float result : results) {
        const float each = distance(ideal - result);
        sum += each * each;
    }
    return sum / static_cast<float>(results.size());
}

float Same(float value) {
    return value;
}
float ArcTangent(float value) {
    return std::atan(value);
}

std::string Text(float value) {
    return FormatArgument(value).text;
}

}  // namespace

// Worked in double and rounded once, so that the published figures come out to the last digit.
float Sigmoid::Calculate(float input) const {
    return static_cast<float>(1 / (std::exp(-static_cast<double>(input)) + 1));
}

// Uses tanh x = (e^2x - 1) / (e^2x + 1), which needs one exponential: 0.5 gives 1.718 / 3.718,
// about 0.462.
float HypTangent::Calculate(float input) const {
    const double power = std::exp(2 * static_cast<double>(input));
    return static_cast<float>((power - 1) / (power + 1));
}

float MSE::Calculate(float ideal, std::span<const float> results) const {
    return MeanOfSquares(ideal, results, Same);
}
float RootMSE::Calculate(float ideal, std::span<const float> results) const {
    return std::sqrt(MeanOfSquares(ideal, results, Same));
}
float Arctan::Calculate(float ideal, std::span<const float> results) const {
    return MeanOfSquares(ideal, results, ArcTangent);
}
float RootArctan::Calculate(float ideal, std::span<const float> results) const {
    return std::sqrt(MeanOfSquares(ideal, results, ArcTangent));
}

// The derivative takes the neuron's output, so a pass must have set it. With a sigmoid, ideal 1
// and 0.34 as both result and output, this is 0.66 * (0.66 * 0.34), about 0.148.
float DeltaOutput::Calculate(const IActivationFunction& function, const INeuron& neuron, const DeltaTarget& target) const {
    return (target.ideal - target.result) * function.Derivative(neuron.Output());
}

float DeltaHidden::Calculate(const IActivationFunction& function, const INeuron& neuron, const DeltaTarget&) const {
    return function.Derivative(neuron.Output());
}

// An input neuron gets no delta function from its Init, so it throws here unless one was set from
// outside.
void Neuron::CalculateDelta(const IActivationFunction& function, const DeltaTarget& target) {
    if (!m_deltaFunction) throw std::logic_error(fmt::format("Neuron {} has no delta function", m_id));
    SetDelta(m_deltaFunction->Calculate(function, *this, target));
}

void InputNeuron::Init(int id, const NeuronSeed& seed) {
    Neuron::Init(id, seed);
    SetInput(seed.input);
}

void HiddenNeuron::Init(int id, const NeuronSeed& seed) {
    Neuron::Init(id, seed);
    SetDeltaFunction(std::make_shared<DeltaHidden>());
}

void OutputNeuron::Init(int id, const NeuronSeed& seed) {
    Neuron::Init(id, seed);
    SetDeltaFunction(std::make_shared<DeltaOutput>());
}

// Init is virtual and sets the id, so it has to run before the neuron is handed to AddNeuron,
// which files it by that id.
std::shared_ptr<INeuron> NeuronFactory::Create(NeuronType type, int id, const NeuronSeed& seed) const {
    std::shared_ptr<INeuron> neuron;
    switch (type) {
    case NeuronType::Input: neuron = std::make_shared<InputNeuron>(); break;
    case NeuronType::Hidden: neuron = std::make_shared<HiddenNeuron>(); break;
    case NeuronType::Output: neuron = std::make_shared<OutputNeuron>(); break;
    default: return nullptr;
    }
    neuron->Init(id, seed);
    return neuron;
}

// With None as the layer type the neuron goes to the layer of its own kind. The neuron must not be
// null, and its id and kind are read before the pointer is moved into the map.
void NeuronNet::AddNeuron(std::shared_ptr<INeuron> neuron, NeuronType layerType) {
    const int id = neuron->ID();
    const NeuronType type = layerType == NeuronType::None ? neuron->Type() : layerType;
    if (m_neurons.Contains(id))
        Log::Error("Net already containd neuron with id: {} ({})", id, Owner().Name());
    else
        m_neurons.Set(id, std::move(neuron));
    // The map makes a null entry for a kind it has not seen, so the first neuron of a kind creates
    // the layer.
    auto& layer = m_neuronLayers[type];
    if (!layer) layer = std::make_shared<NeuronLayer>(type);
    layer->AddNeuron(id);
}

// Links are filed under the neuron they leave, which is how Pass looks them up. Neither end has to
// exist yet.
void NeuronNet::AddSynapce(std::shared_ptr<ISynapce> synapce) {
    m_synapces[synapce->InID()].push_back(std::move(synapce));
}

INeuron* NeuronNet::GetNeuronById(int id) const {
    const auto* neuron = m_neurons.Find(id);
    return neuron ? neuron->get() : nullptr;
}

void NeuronNet::Build() {
    struct Cell {
        NeuronType type;
        NeuronSeed seed;
    };
    const Cell cells[] = {{NeuronType::Input, {1.0f}},
                          {NeuronType::Input, {0.0f}},
                          {NeuronType::Hidden, {}},
                          {NeuronType::Hidden, {}},
                          {NeuronType::Output, {}}};
    // Each id is the cell's place in the table, and the links below and the lookup of neuron 4 in
    // Calculate rely on that. Reordering the cells means renumbering both.
    for (int id = 0; id < static_cast<int>(std::size(cells)); ++id)
        AddNeuron(m_factoryNeurons.Create(cells[id].type, id, cells[id].seed));
    const Synapce links[] = {{0, 2, 0.45f}, {0, 3, 0.78f}, {1, 2, 0.12f}, {1, 3, 0.13f}, {2, 4, 1.5f}, {3, 4, -2.3f}};
    for (const Synapce& link : links) AddSynapce(std::make_shared<Synapce>(link));
    m_activationFunction = std::make_shared<Sigmoid>();
    m_error = std::make_shared<MSE>();
    m_inited = true;
}

// A layer or a target that the network lacks is passed over.
void NeuronNet::Pass(NeuronType layerType) {
    const auto* layer = m_neuronLayers.Find(layerType);
    if (layer == nullptr) return;
    for (const int id : (*layer)->Neurons()) {
        INeuron* neuron = GetNeuronById(id);
        if (neuron == nullptr) continue;
        // An input neuron ignores this stored value, since its Output returns its input: neuron 0
        // sends on 1, not 0.73.
        neuron->SetOutput(m_activationFunction->Calculate(neuron->Input()));
        const auto* leaving = m_synapces.Find(id);
        if (leaving == nullptr) continue;
        // Adds to the target's input, so links from several neurons sum up: neuron 3 receives 0.78
        // * 1 + 0.13 * 0 = 0.78.
        for (const auto& synapce : *leaving)
            if (INeuron* target = GetNeuronById(synapce->OutID()))
                target->SetInput(target->Input() + synapce->Weight() * neuron->Output());
    }
}

void NeuronNet::Calculate() {
    if (!m_inited) Build();
    // The order matters: a layer's inputs are complete only after the layers before it have passed
    // theirs on. In the first pass the hidden outputs are about 0.611 and 0.686, so neuron 4
    // receives 1.5 * 0.611 - 2.3 * 0.686, about -0.66, and puts out about 0.34.
    for (const NeuronType layer : {NeuronType::Input, NeuronType::Hidden, NeuronType::Output}) Pass(layer);
    for (const auto& [id, neuron] : m_neurons) Log::Info("Result: {}", Text(neuron->Output()));
    // Results pile up over passes, so the error below is the mean over all of them. After the
    // first pass it is (1 - 0.34) squared, about 0.435.
    if (INeuron* output = GetNeuronById(4)) m_results.push_back(output->Output());
    Log::Info("Error: {}", Text(m_error->Calculate(1, m_results)));
}

}  // namespace Orv
