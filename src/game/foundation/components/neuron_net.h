#pragma once

#include <memory>
#include <span>

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

ENUM(NeuronType, None = 0, Input = 1, Hidden = 2, Output = 3, Bias = 4);

/// Squashes a neuron's summed input. The derivative takes the function's output, not its input.
class IActivationFunction {
public:
    virtual ~IActivationFunction() = default;
    virtual float Calculate(float input) const = 0;
    virtual float Derivative(float value) const = 0;
};

/// The logistic curve, 0 to 1.
class Sigmoid final : public IActivationFunction {
public:
    float Calculate(float input) const override;
    float Derivative(float value) const override { return (1 - value) * value; }
};

/// The hyperbolic tangent, -1 to 1.
class HypTangent final : public IActivationFunction {
public:
    float Calculate(float input) const override;
    float Derivative(float value) const override { return 1 - value * value; }
};

/// Passes its input on unchanged.
class Linear final : public IActivationFunction {
public:
    float Calculate(float input) const override { return input; }
    float Derivative(float) const override { return 1; }
};

/// How far a network's results lie from the ideal.
class INeuronError {
public:
    virtual ~INeuronError() = default;
    virtual float Calculate(float ideal, std::span<const float> results) const = 0;
};

/// The mean of the squared errors.
class MSE final : public INeuronError {
public:
    float Calculate(float ideal, std::span<const float> results) const override;
};
/// The root of the mean of the squared errors.
class RootMSE final : public INeuronError {
public:
    float Calculate(float ideal, std::span<const float> results) const override;
};
/// The mean of the squared arctangents of the errors.
class Arctan final : public INeuronError {
public:
    float Calculate(float ideal, std::span<const float> results) const override;
};
/// The root of the mean of the squared arctangents of the errors.
class RootArctan final : public INeuronError {
public:
    float Calculate(float ideal, std::span<const float> results) const override;
};

class INeuron;

/// What a neuron starts with; only an input neuron reads it.
struct NeuronSeed {
    float input = 0;  ///< An input neuron's value, in the net's own units.
};

/// What a training step measures a neuron's error against.
struct DeltaTarget {
    float ideal = 0;   ///< The output that was wanted, in the net's own units.
    float result = 0;  ///< The output that the net gave, in the same units.
};

/// A neuron's share of the error, for a training step that nothing takes yet.
class IDeltaFunction {
public:
    virtual ~IDeltaFunction() = default;
    virtual float Calculate(const IActivationFunction& function, const INeuron& neuron, const DeltaTarget& target) const = 0;
};

/// (ideal - result) times the derivative at the output.
class DeltaOutput final : public IDeltaFunction {
public:
    float Calculate(const IActivationFunction& function, const INeuron& neuron, const DeltaTarget& target) const override;
};

/// The derivative at the output; the target is not read.
class DeltaHidden final : public IDeltaFunction {
public:
    float Calculate(const IActivationFunction& function, const INeuron& neuron, const DeltaTarget& target) const override;
};

/// A weighted link from one neuron to another, by their ids.
class ISynapce {
public:
    virtual ~ISynapce() = default;
    virtual int InID() const = 0;
    virtual int OutID() const = 0;
    virtual float Weight() const = 0;
};

/// A weighted link from one neuron to another.
class Synapce final : public ISynapce {
public:
    Synapce(int inID, int outID, float weight) : m_inID(inID), m_outID(outID), m_weight(weight) {}
    int InID() const override { return m_inID; }
    int OutID() const override { return m_outID; }
    float Weight() const override { return m_weight; }

private:
    int m_inID;
    int m_outID;
    float m_weight;  ///< A factor on the input neuron's output.
};

/// One cell of the network.
class INeuron {
public:
    virtual ~INeuron() = default;
    virtual int ID() const = 0;
    virtual NeuronType Type() const = 0;
    virtual float Input() const = 0;
    virtual void SetInput(float value) = 0;
    virtual float Output() const = 0;
    virtual void SetOutput(float value) = 0;
    virtual float Delta() const = 0;
    virtual void SetDelta(float value) = 0;
    virtual std::shared_ptr<IDeltaFunction> DeltaFunction() const = 0;
    virtual void SetDeltaFunction(std::shared_ptr<IDeltaFunction> function) = 0;
    virtual void Init(int id, const NeuronSeed& seed) = 0;
    virtual void CalculateOutput(std::span<const std::shared_ptr<ISynapce>> synapces) = 0;
    virtual void CalculateDelta(const IActivationFunction& function, const DeltaTarget& target) = 0;
};

/// Keeps what it is given; the kinds below differ in a few of these.
class Neuron : public INeuron {
public:
    int ID() const override { return m_id; }
    NeuronType Type() const override { return NeuronType::None; }
    float Input() const override { return m_input; }
    void SetInput(float value) override { m_input = value; }
    float Output() const override { return m_output; }
    void SetOutput(float value) override { m_output = value; }
    float Delta() const override { return m_delta; }
    void SetDelta(float value) override { m_delta = value; }
    std::shared_ptr<IDeltaFunction> DeltaFunction() const override { return m_deltaFunction; }
    void SetDeltaFunction(std::shared_ptr<IDeltaFunction> function) override { m_deltaFunction = std::move(function); }
    void Init(int id, const NeuronSeed&) override { m_id = id; }
    void CalculateOutput(std::span<const std::shared_ptr<ISynapce>>) override {}
    /// Throws without a delta function.
    void CalculateDelta(const IActivationFunction& function, const DeltaTarget& target) override;

private:
    int m_id = 0;
    float m_input = 0;   ///< The weighted sum of what reaches it.
    float m_output = 0;  ///< The activation of `m_input`.
    float m_delta = 0;   ///< The error gradient that training last gave it.
    std::shared_ptr<IDeltaFunction> m_deltaFunction;
};

/// Passes its input on unsquashed: its output reads back its input.
class InputNeuron final : public Neuron {
public:
    NeuronType Type() const override { return NeuronType::Input; }
    float Output() const override { return Input(); }
    /// Also takes its input from the seed.
    void Init(int id, const NeuronSeed& seed) override;
};

/// A neuron between the input and output layers.
class HiddenNeuron final : public Neuron {
public:
    NeuronType Type() const override { return NeuronType::Hidden; }
    void Init(int id, const NeuronSeed& seed) override;
};

/// A neuron whose output is a result of the net.
class OutputNeuron final : public Neuron {
public:
    NeuronType Type() const override { return NeuronType::Output; }
    void Init(int id, const NeuronSeed& seed) override;
};

/// Always 1, in and out.
class BiasNeuron final : public Neuron {
public:
    NeuronType Type() const override { return NeuronType::Bias; }
    float Input() const override { return 1; }
    float Output() const override { return 1; }
};

/// The ids of one kind of neuron, in the order they were added.
class INeuronLayer {
public:
    virtual ~INeuronLayer() = default;
    virtual NeuronType Type() const = 0;
    virtual const std::vector<int>& Neurons() const = 0;
    virtual void AddNeuron(int id) = 0;
};

/// The neurons of one layer, by id.
class NeuronLayer final : public INeuronLayer {
public:
    explicit NeuronLayer(NeuronType type) : m_type(type) {}
    NeuronType Type() const override { return m_type; }
    const std::vector<int>& Neurons() const override { return m_neurons; }
    void AddNeuron(int id) override { m_neurons.push_back(id); }

private:
    NeuronType m_type;
    std::vector<int> m_neurons;
};

/// Makes input, hidden and output neurons; null for the other kinds.
class NeuronFactory {
public:
    std::shared_ptr<INeuron> Create(NeuronType type, int id, const NeuronSeed& seed) const;
};

/// A network that can run its pass.
class INeuronNet {
public:
    virtual ~INeuronNet() = default;
    virtual void Calculate() = 0;
};

/// A fixed network of two inputs, two hidden neurons and one output, with set weights. When it starts it runs one forward
/// pass and logs each neuron's output and the error against 1. Inputs are not cleared between passes, so a second pass adds to
/// them again.
class NeuronNet final : public Component, public INeuronNet {
public:
    void Calculate() override;

    /// Refuses, with a log, an id that is taken, but lists it in the layer all the same.
    void AddNeuron(std::shared_ptr<INeuron> neuron, NeuronType layerType = NeuronType::None);
    void AddSynapce(std::shared_ptr<ISynapce> synapce);
    INeuron* GetNeuronById(int id) const;
    /// The output neuron's value after each pass.
    const std::vector<float>& Results() const { return m_results; }

private:
    void OnFirstFrame() override { Calculate(); }
    void Build();
    void Pass(NeuronType layerType);

    std::shared_ptr<IActivationFunction> m_activationFunction;
    std::shared_ptr<INeuronError> m_error;
    OrderedMap<int, std::vector<std::shared_ptr<ISynapce>>> m_synapces;  ///< By the id that they leave.
    NeuronFactory m_factoryNeurons;
    OrderedMap<int, std::shared_ptr<INeuron>> m_neurons;
    OrderedMap<NeuronType, std::shared_ptr<INeuronLayer>> m_neuronLayers;
    bool m_inited = false;
    std::vector<float> m_results;
};

}  // namespace Orv
