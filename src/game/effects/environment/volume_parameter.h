#pragma once

#include "engine/assets/fields.h"
#include "game/foundation/prelude.h"

namespace Engine {
class RenderSystem;
}

namespace Orv {

class EnvironmentComponent;

/// One value of an environment component. A volume changes only the ones that it overrides.
class VolumeParameterBase {
public:
    /// Enters itself in its owner's list.
    VolumeParameterBase(EnvironmentComponent& owner, std::string_view name);
    VolumeParameterBase(const VolumeParameterBase&) = delete;
    virtual ~VolumeParameterBase() = default;

    virtual void Read(Fields& fields) = 0;
    virtual void Reset() = 0;
    /// `other` is the same parameter of a volume.
    virtual void BlendTowards(const VolumeParameterBase& other, float weight) = 0;

protected:
    std::string_view m_name;
    bool m_isOverridden = false;
};

/// Numbers, vectors and colours blend; anything else is taken whole from any volume that has some weight.
template <class T>
class VolumeParameter : public VolumeParameterBase {
public:
    VolumeParameter(EnvironmentComponent& owner, std::string_view name, T initial = {})
        : VolumeParameterBase(owner, name), m_value(initial), m_default(std::move(initial)) {}

    const T& operator*() const { return m_value; }
    const T* operator->() const { return &m_value; }

    void Read(Fields& fields) override { m_isOverridden = fields.Optional(m_name, m_value); }
    void Reset() override { m_value = m_default; }
    void BlendTowards(const VolumeParameterBase& other, float weight) override {
        const auto& target = static_cast<const VolumeParameter&>(other);
        if (!target.m_isOverridden) return;
        if constexpr (requires { m_value = Lerp(m_value, target.m_value, weight); }) {
            m_value = Lerp(m_value, target.m_value, weight);
        } else {
            m_value = target.m_value;
        }
    }

protected:
    T m_value;

private:
    T m_default;
};

/// A number that stays within a range.
class ClampedParameter final : public VolumeParameter<float> {
public:
    ClampedParameter(EnvironmentComponent& owner, std::string_view name, float initial, float min, float max)
        : VolumeParameter(owner, name, initial), m_min(min), m_max(max) {}

    void Read(Fields& fields) override {
        VolumeParameter::Read(fields);
        m_value = Clamp(m_value, m_min, m_max);
    }

private:
    float m_min;  ///< In the parameter's own unit.
    float m_max;  ///< In the parameter's own unit.
};

/// A set of parameters that volumes blend, and that tells the renderer of them.
class EnvironmentComponent {
public:
    virtual ~EnvironmentComponent() = default;

    void Describe(Fields& fields);
    void Reset();
    /// `other` is of the same class.
    void BlendTowards(const EnvironmentComponent& other, float weight);
    /// Hands the blended values to the renderer.
    virtual void Update(RenderSystem& render) {}

    bool active = true;

private:
    friend class VolumeParameterBase;

    std::vector<VolumeParameterBase*> m_parameters;
};

}  // namespace Orv
