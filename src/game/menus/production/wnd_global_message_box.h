#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class DropDown;
}

namespace Orv {

class IStore;
class UiViewDetailsProduction;

/// The details of one production: its picture, name and description, and up to two buttons that its model names.
class WndGlobalMessageBox final : public BKController {
public:
    /// The view indexes of the buttons.
    static constexpr int kAction = 1, kCancel = 2, kClose = 99;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

private:
    void OnSetup(const KelParams& param) override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void Fill();
    void HideBox() const;

    Handle<BKController> m_center;
    Handle<BKController> m_buttonAccept;
    Handle<BKController> m_buttonCancel;
    Handle<DropDown> m_dropdown;
    DropDown* m_changedDropdown = nullptr;  ///< The list that the model fills, if it uses one.
    std::shared_ptr<UiViewDetailsProduction> m_productData;
    IStore* m_store = nullptr;
};

}  // namespace Orv
