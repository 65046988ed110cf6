#pragma once
// The button shown during a run that cycles the follow cameras.

#include "Gearbox/UserInterfaceManager/AbstractButton.h"
#include "engine/core/Ref.h"

class CameraController;

class CameraSwitchButton : public Gearbox::UserInterfaceManager::AbstractButton {
protected:
    void Inject(engine::Context& context) override;
    void OnButtonClick() override;

private:
    engine::Ref<CameraController> _cameraController;
};
