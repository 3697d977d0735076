/*
 * Defines the program-wide records declared in the header. ResetRecords assigns each one a
 * value-initialized record, so every channel slot is cleared, including those above the used
 * count.
 */
#include "core/records/radio_data.h"

namespace zv::core {

RadioDataType RadioData;
RadioDataType RadioDataSaved;
FunDataType FunDataEdit;
int16_t SpecialCallKind = 0;
OptionDataType OptionEdit;
CommuBookType CommuBookEdit;
CHDataType CHEdit;
EMGDataType EMGData;
CHTableType CHData;
CHTableType CHDataSaved;
int16_t CurCHNo = 0;

void ResetRecords()
{
    RadioData = {};
    RadioDataSaved = {};
    FunDataEdit = {};
    SpecialCallKind = 0;
    OptionEdit = {};
    CommuBookEdit = {};
    CHEdit = {};
    EMGData = {};
    CHData = {};
    CHDataSaved = {};
    CurCHNo = 0;
}

}  // namespace zv::core
