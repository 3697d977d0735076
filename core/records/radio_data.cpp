#include "core/records/radio_data.h"

namespace zv::core {

RadioDataType RadioData;
RadioDataType RadioDataSaved;
FunDataType FunDataEdit;
EMGDataType EMGData;
CHTableType CHData;
CHTableType CHDataSaved;

void ResetRecords()
{
    RadioData = {};
    RadioDataSaved = {};
    FunDataEdit = {};
    EMGData = {};
    CHData = {};
    CHDataSaved = {};
}

}  // namespace zv::core
