#include "link/image/comm_data.h"

namespace zv::link {

Image CommData{};

}  // namespace zv::link
