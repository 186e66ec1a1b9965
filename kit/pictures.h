// The pictures that the windows show as canvas backdrops: JPEG files "<name>.jpg", the name spelled
// with its exact case, in the "pictures" folder next to the executable (the build draws them there
// with the generator of resources/pictures, whose table lists every picture). A canvas of a control
// table names its picture; a picture that a handler sets has an accessor named like the picture.
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringView>

namespace Pictures {

// The picture "<name>.jpg" of the picture folder. It is read on first use and kept for the rest
// of the run, shared by every canvas that shows it. A file that is missing or cannot be read gives
// a null picture (a blank canvas, no message) and is looked for again at the next call.
QPixmap picture(QStringView name);

// The folder the pictures are read from: "pictures" next to the executable unless set. Setting it
// forgets every picture loaded so far; the window tests point it at a folder of their own.
QString folder();
void setFolder(const QString& path);

// The phase-change strip of the isochore window.
inline QPixmap L0a() { return picture(u"L0a"); }
inline QPixmap LV0a() { return picture(u"LV0a"); }
inline QPixmap LV1a() { return picture(u"LV1a"); }
inline QPixmap V1a() { return picture(u"V1a"); }
inline QPixmap SL0a() { return picture(u"SL0a"); }
inline QPixmap SV1a() { return picture(u"SV1a"); }
inline QPixmap SLV0a() { return picture(u"SLV0a"); }
inline QPixmap SLV1a() { return picture(u"SLV1a"); }
// The homogenization and dissolution pictures of the microthermometry window.
inline QPixmap t2ax() { return picture(u"t2ax"); }
inline QPixmap t2bx() { return picture(u"t2bx"); }
inline QPixmap t2cx() { return picture(u"t2cx"); }
inline QPixmap t2dx() { return picture(u"t2dx"); }
inline QPixmap SLV1ax() { return picture(u"SLV1ax"); }
inline QPixmap SLV2ax() { return picture(u"SLV2ax"); }
inline QPixmap SLV3ax() { return picture(u"SLV3ax"); }
inline QPixmap SLV4ax() { return picture(u"SLV4ax"); }
inline QPixmap SLV5ax() { return picture(u"SLV5ax"); }

}  // namespace Pictures
