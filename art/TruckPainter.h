#pragma once
#include "platform/render/CairoCanvas.h"

namespace art {

// The food trucks of the car port, one picture per grade, facing right: a small van for the first grades, a
// longer truck from grade 5 and a bus with a gold trim from grade 10; the body colour, the awning's stripes and the
// sign on the roof change from grade to grade, and stars on the side count the grade within its size.
class TruckPainter {
public:
    static void Draw(platform::CairoCanvas& c, int grade);
};

}  // namespace art
