#pragma once
#include "platform/object/Component.h"

// Reads the packaged truck list when its object first runs. The records are not kept; a list that does not read
// is logged with the file's name and nothing else changes.
class DataLoad : public platform::Component {
public:
    // The trucks the last read found (for the log and tests); -1 before a read or when the list did not read.
    int readCount = -1;

protected:
    void Start() override;
};
