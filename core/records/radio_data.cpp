#include "core/records/radio_data.h"

namespace zv::core {

RadioDataType RadioData;
RadioDataType RadioDataSaved;
FunDataType FunDataEdit;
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
    OptionEdit = {};
    CommuBookEdit = {};
    CHEdit = {};
    EMGData = {};
    CHData = {};
    CHDataSaved = {};
    CurCHNo = 0;
}

}  // namespace zv::core
