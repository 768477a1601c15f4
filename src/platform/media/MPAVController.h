#pragma once

#include "platform/media/AVController.h"

// The media controller's shared object. It is made on first use, which must come
// after the QApplication exists, and lives for the rest of the run; its player is
// released when the QApplication is torn down.
class MPAVController {
public:
    static MPAVController* sharedInstance();

    // The controller that plays; the same object for the whole run.
    AVController* avController() { return &m_avController; }

private:
    MPAVController() = default;

    AVController m_avController;
};
