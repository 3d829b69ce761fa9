#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace Orv {

/// One row of a table of effects or sounds: the id that callers use, and the name of what it stands for.
class Resource : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    virtual std::string Name() const { return resource; }
    /// The template's key without its prefix and ending. A derived row may work it out anew at each call.
    virtual std::string Path() const { return resource; }
    virtual int Type() const { return m_type; }
    virtual void SetType(int type) { m_type = type; }

    std::string resource;
    int id = 0;

private:
    int m_type = 0;
};

}  // namespace Orv
