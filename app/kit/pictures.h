// The pictures that the windows show as canvas backdrops: 44 JPEG files "<name>.jpg", the name
// spelled with its exact case, in the "pictures" folder next to the executable (the build draws
// them there with the generator of resources/pictures). Each picture has its own accessor, named
// like the picture.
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

inline QPixmap Logo10() { return picture(u"Logo10"); }
inline QPixmap Vm0() { return picture(u"Vm0"); }
inline QPixmap TV0() { return picture(u"TV0"); }
inline QPixmap Vex0() { return picture(u"Vex0"); }
inline QPixmap o1a() { return picture(u"o1a"); }
inline QPixmap o0a() { return picture(u"o0a"); }
inline QPixmap exam10() { return picture(u"exam10"); }
inline QPixmap o4a() { return picture(u"o4a"); }
inline QPixmap o5a() { return picture(u"o5a"); }
inline QPixmap o3a() { return picture(u"o3a"); }
inline QPixmap def10() { return picture(u"def10"); }
inline QPixmap def20() { return picture(u"def20"); }
inline QPixmap def30() { return picture(u"def30"); }
inline QPixmap def40() { return picture(u"def40"); }
inline QPixmap def50() { return picture(u"def50"); }
inline QPixmap defvap10() { return picture(u"defvap10"); }
inline QPixmap defvap20() { return picture(u"defvap20"); }
inline QPixmap defvap30() { return picture(u"defvap30"); }
inline QPixmap defvap40() { return picture(u"defvap40"); }
inline QPixmap defvap50() { return picture(u"defvap50"); }
inline QPixmap defvap60() { return picture(u"defvap60"); }
inline QPixmap enthal0() { return picture(u"enthal0"); }
inline QPixmap EnthalpyChange0() { return picture(u"EnthalpyChange0"); }
inline QPixmap quellmar2019a() { return picture(u"quellmar2019a"); }
inline QPixmap Quellmar2019b() { return picture(u"Quellmar2019b"); }
inline QPixmap H2O_NaCl() { return picture(u"H2O_NaCl"); }
inline QPixmap arrow0() { return picture(u"arrow0"); }
inline QPixmap L0a() { return picture(u"L0a"); }
inline QPixmap LV0a() { return picture(u"LV0a"); }
inline QPixmap LV1a() { return picture(u"LV1a"); }
inline QPixmap V1a() { return picture(u"V1a"); }
inline QPixmap SL0a() { return picture(u"SL0a"); }
inline QPixmap SV1a() { return picture(u"SV1a"); }
inline QPixmap SLV0a() { return picture(u"SLV0a"); }
inline QPixmap SLV1a() { return picture(u"SLV1a"); }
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
