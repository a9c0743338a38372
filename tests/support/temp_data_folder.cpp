#include "temp_data_folder.h"

namespace velmor::test {

TempDataFolder::TempDataFolder()
    : previous_(qgetenv("VELMOR_DATA_DIR")), hadPrevious_(qEnvironmentVariableIsSet("VELMOR_DATA_DIR"))
{
    qputenv("VELMOR_DATA_DIR", dir_.path().toUtf8());
}

TempDataFolder::~TempDataFolder()
{
    if (hadPrevious_)
        qputenv("VELMOR_DATA_DIR", previous_);
    else
        qunsetenv("VELMOR_DATA_DIR");
}

} // namespace velmor::test
