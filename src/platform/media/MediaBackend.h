#pragma once

namespace media {

// Chooses Qt Multimedia's GStreamer backend unless QT_MEDIA_BACKEND already names
// one. Call it before the QApplication exists: Qt reads the variable once, when it
// first loads a backend. The FFmpeg backend crashes when no sound server answers;
// GStreamer then plays to nowhere, at the file's own pace, without an error.
void prepareBackend();

} // namespace media
