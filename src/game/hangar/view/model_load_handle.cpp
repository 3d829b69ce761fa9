/*
 * Follows one load operation to its end and tells listeners when the model arrives or goes. A
 * listener that comes too late for an event is called on the spot instead of being stored.
 */
#include "game/hangar/view/model_load_handle.h"

namespace Orv {

ModelLoadHandle::ModelLoadHandle(Orv::ModelType type, int id, InstanceHandle operation)
    : m_type(type), m_id(id), m_operation(std::move(operation)) {
    m_operation.OnCompleted(*this, [this] { OnCompleted(); });
}

void ModelLoadHandle::OnLoad(const Object& owner, Listener listener) {
    IsLoaded() ? listener(*this) : m_loaded.Subscribe(owner, std::move(listener));
}

void ModelLoadHandle::OnUnload(const Object& owner, Listener listener) {
    m_isDeleting ? listener(*this) : m_unloaded.Subscribe(owner, std::move(listener));
}

void ModelLoadHandle::OnCompleted() {
    // An unload during loading has already released the operation, so its result must not be
    // touched.
    if (m_isDeleting) return;
    if (!m_operation.Succeeded()) return Log::Error("Load model {} : {} failed!", m_id, m_type);
    m_model = m_operation.Result();
    m_model->SetActive(false);
    m_loaded.Emit(*this);
    m_loaded.Clear();
}

void ModelLoadHandle::UnloadModel(bool remove) {
    m_isDeleting = remove || !IsLoaded();
    // Listeners run before the model is hidden or released, so they can still reach it, and
    // IsDeleting already tells them which of the two follows.
    m_unloaded.Emit(*this);
    m_loaded.Clear();
    m_unloaded.Clear();
    if (IsLoaded()) m_model->SetActive(false);
    if (m_isDeleting) m_operation.Release();
}

}  // namespace Orv
