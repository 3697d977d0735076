/*
 * Holds the radio model name the program currently uses and sets it back to the default "ZV-614".
 */
#include "core/radio_model.h"

namespace zv::core {

QString RadioModel = QString::fromLatin1(kDefaultRadioModel);

void ResetRadioModel()
{
    RadioModel = QString::fromLatin1(kDefaultRadioModel);
}

}  // namespace zv::core
