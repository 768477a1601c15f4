#include "platform/media/MPAVController.h"

#include <QCoreApplication>

namespace {

MPAVController* s_instance = nullptr;

// Runs inside the QApplication's destructor, while Qt Multimedia and GStreamer
// still stand; a player left to exit() could still be running its own threads.
void releasePlayer()
{
    s_instance->avController()->shutDown();
}

} // namespace

MPAVController* MPAVController::sharedInstance()
{
    if (!s_instance) {
        // Never deleted: the screen holds its controller until the very end.
        s_instance = new MPAVController;
        qAddPostRoutine(releasePlayer);
    }
    return s_instance;
}
