// Region tests of picture set 1: the named elements of each picture (checked, with
// the other pictures, in picture_regions_test.cpp) and the set's edge cases (picture
// 9's clip, picture 5's erased outlines, picture 4's text, picture 7's copied
// aeroplanes, the pen-placing corner pixels).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "pictures/chooser_pages.h"
#include "program/text_grid.h"
#include "surface/fill.h"
#include "surface/shapes.h"
#include "tests/support/pixels.h"
#include "tests/pictures/region_points.h"
#include "tests/support/regions.h"

namespace chromalo {
namespace {

using testing::ElementPoint;
using testing::FirstDifference;

// One point on black inside each closed element a picture shows, and in the
// background areas around them, read from the drawn pictures. Where an element is
// drawn as several regions (pickets, panes, stripes, rungs) its parts are listed.

constexpr ElementPoint kPicture01[] = {
    {"sky", 323, 75},
    {"sun", 79, 64},
    {"left mountain range", 138, 148},
    {"left snow cap", 71, 109},
    {"middle snow cap", 141, 105},
    {"right mountain range", 466, 153},
    {"right snow cap", 422, 103},
    {"roof", 250, 128},
    {"house", 216, 193},
    {"door", 250, 212},
    {"left window", 228, 167},
    {"right window", 273, 167},
    {"back fir tree", 422, 140},
    {"back fir tree trunk", 421, 163},
    {"front fir tree", 343, 180},
    {"front fir tree trunk", 342, 203},
    {"ground left of the well", 28, 191},
    {"ground between well and house", 169, 204},
    {"ground right of the house", 395, 207},
    {"ground left of the path", 180, 276},
    {"well roof", 84, 169},
    {"well left post", 71, 179},
    {"well opening", 77, 181},
    {"well right post", 97, 179},
    {"bucket", 84, 184},
    {"well wall band 1", 71, 194},
    {"well wall band 2", 71, 199},
    {"well wall band 3", 71, 204},
    {"well wall band 4", 71, 209},
    {"pond", 58, 212},
    {"path from the pond", 139, 242},
    {"path to the door", 249, 273},
    {"left fence picket 1", 39, 256},
    {"left fence picket 2", 79, 256},
    {"left fence picket 3", 119, 256},
    {"left fence picket 4", 159, 256},
    {"left fence upper rail", 54, 262},
    {"left fence lower rail", 59, 277},
    {"right fence picket 1", 339, 256},
    {"right fence picket 2", 379, 256},
    {"right fence picket 3", 419, 256},
    {"right fence picket 4", 459, 256},
    {"right fence picket 5", 494, 249},
    {"right fence upper rail", 354, 262},
    {"right fence lower rail", 359, 277},
};

// The paired parts keep a fixed distance, which helps when points have to move: the right tower,
// its roof and its windows lie 218 pixels right of the left ones, and the inner towers 94 pixels
// apart. The flags are the exception, at 123 and 350. The bridge planks step 6 left and 6 down.
constexpr ElementPoint kPicture02[] = {
    {"sky", 388, 55},
    {"sun", 69, 60},
    {"far left mountain", 45, 155},
    {"hill behind the left tower", 95, 186},
    {"left mountain", 200, 103},
    {"left snow cap", 200, 65},
    {"middle mountain", 290, 107},
    {"middle snow cap", 290, 73},
    {"right mountain", 447, 96},
    {"right snow cap", 440, 65},
    {"far right slope", 492, 119},
    {"left tower", 121, 250},
    {"left tower roof", 129, 126},
    {"left tower flag", 123, 77},
    {"left tower upper window", 129, 174},
    {"left tower slit window", 129, 217},
    {"right tower", 339, 250},
    {"right tower roof", 347, 126},
    {"right tower flag", 350, 77},
    {"right tower upper window", 347, 174},
    {"right tower slit window", 347, 217},
    {"left inner tower", 191, 169},
    {"left inner tower window", 191, 147},
    {"right inner tower", 285, 169},
    {"right inner tower window", 285, 147},
    {"left upper wall", 160, 179},
    {"middle upper wall", 216, 179},
    {"right upper wall", 310, 179},
    {"curtain wall", 170, 242},
    {"curtain wall left window", 186, 215},
    {"curtain wall right window", 290, 215},
    {"left gate leaf", 233, 239},
    {"right gate leaf", 243, 239},
    {"moat left of the bridge", 26, 275},
    {"moat right of the bridge", 284, 275},
    {"bridge plank 1", 229, 266},
    {"bridge plank 2", 223, 272},
    {"bridge plank 3", 217, 278},
    {"bank", 216, 289},
    {"ground left of the castle", 92, 216},
    {"fir tree", 58, 229},
    {"hill left of the road", 399, 192},
    {"road", 430, 159},
    {"ground right of the road", 477, 222},
    {"gatehouse", 436, 124},
    {"gatehouse gate", 448, 134},
    {"gatehouse left turret", 420, 130},
    {"gatehouse left turret window", 420, 119},
    {"gatehouse right turret", 476, 130},
    {"gatehouse right turret window", 476, 119},
};

// All five presents use one pattern of points: the panels lie 25 pixels apart across and 20 down,
// and the ribbon point is 15 right of and 5 above the top left panel. For present 1 that gives
// (193,253), (218,253), (193,273), (218,273) and (208,248); present 2 is the same pattern moved
// 116 to the right.
constexpr ElementPoint kPicture03[] = {
    {"floor", 38, 274},
    {"wall stripe in the top left corner", 31, 35},
    {"wall stripe behind the tree top", 265, 35},
    {"wall stripe right of the tree", 323, 171},
    {"right wall stripe", 491, 42},
    {"mirror frame", 48, 47},
    {"mirror", 99, 71},
    {"mantelpiece", 80, 145},
    {"fireplace", 87, 179},
    {"left stocking", 44, 164},
    {"left stocking cuff", 42, 154},
    {"right stocking", 130, 164},
    {"right stocking cuff", 128, 154},
    {"fire opening", 109, 220},
    {"flames", 82, 232},
    {"hearth", 80, 245},
    {"tree", 248, 169},
    {"tree top spike", 266, 75},
    {"tree top upper ellipse", 263, 82},
    {"tree top lower ellipse", 263, 90},
    {"ornament 1", 270, 118},
    {"ornament 2", 270, 163},
    {"ornament 3", 280, 208},
    {"ornament 4", 300, 233},
    {"ornament 5", 260, 233},
    {"ornament 6", 240, 218},
    {"ornament 7", 210, 238},
    {"ornament 8", 250, 193},
    {"ornament 9", 290, 178},
    {"ornament 10", 260, 138},
    {"stand trunk", 266, 258},
    {"stand rim", 266, 266},
    {"stand pot", 266, 280},
    {"present 1 top left", 193, 253},
    {"present 1 top right", 218, 253},
    {"present 1 bottom left", 193, 273},
    {"present 1 bottom right", 218, 273},
    {"present 1 ribbon", 208, 248},
    {"present 2 top left", 309, 253},
    {"present 2 top right", 334, 253},
    {"present 2 bottom left", 309, 273},
    {"present 2 bottom right", 334, 273},
    {"present 2 ribbon", 324, 248},
    {"present 3 top left", 402, 224},
    {"present 3 top right", 427, 224},
    {"present 3 bottom left", 402, 244},
    {"present 3 bottom right", 427, 244},
    {"present 3 ribbon", 417, 219},
    {"present 4 top left", 377, 259},
    {"present 4 top right", 402, 259},
    {"present 4 bottom left", 377, 279},
    {"present 4 bottom right", 402, 279},
    {"present 4 ribbon", 392, 254},
    {"present 5 top left", 427, 259},
    {"present 5 top right", 452, 259},
    {"present 5 bottom left", 427, 279},
    {"present 5 bottom right", 452, 279},
    {"present 5 ribbon", 442, 254},
};

// The front wheel's three points are the rear wheel's moved 200 to the right, as from (155,218) to
// (355,218). The sign board point (27,166) is also where the sign letter test starts its fill, and
// that test probes the sky, building 1 and sign post points, so changes here should be carried
// over there.
constexpr ElementPoint kPicture04[] = {
    {"sky", 116, 76},
    {"building 1", 36, 196},
    {"building 2", 141, 151},
    {"building 3", 223, 111},
    {"building 4", 316, 139},
    {"building 5", 413, 122},
    {"building 6", 488, 167},
    {"sign board", 27, 166},
    {"sign post", 66, 181},
    {"car body", 408, 219},
    {"left car window", 249, 187},
    {"right car window", 352, 186},
    {"left light", 98, 220},
    {"right light", 434, 210},
    {"rear tyre", 155, 218},
    {"rear rim", 146, 235},
    {"rear hub", 159, 238},
    {"front tyre", 355, 218},
    {"front rim", 346, 235},
    {"front hub", 359, 238},
    {"pavement left of the post", 30, 243},
    {"pavement right of the post", 89, 242},
    {"pavement under the car", 200, 249},
    {"pavement right of the car", 450, 243},
    {"road", 33, 279},
};

// Each balloon and its knot are one region (erased apart on purpose), so only the
// balloons are listed here; BalloonsAndKnotsAreOneRegion checks the knots.
constexpr ElementPoint kPicture05[] = {
    {"background", 92, 106},
    {"face", 199, 193},
    {"left eye", 214, 165},
    {"left pupil", 224, 164},
    {"right eye", 274, 165},
    {"right pupil", 284, 164},
    {"nose", 250, 190},
    {"mouth", 258, 213},
    {"hat", 245, 93},
    {"hat band", 233, 125},
    {"hat brim", 300, 140},
    {"pompom", 245, 40},
    {"outer ruff ring", 158, 235},
    {"inner ruff ring", 195, 236},
    {"balloon 1", 370, 60},
    {"balloon 2", 411, 80},
    {"balloon 3", 435, 130},
    {"balloon 4", 370, 140},
    {"balloon 5", 400, 180},
    {"balloon 6", 460, 70},
};

// The two page edge points are just three rows apart, at (30,211) and (30,214), so a small move of
// either can put it on an outline or into the neighbouring region.
constexpr ElementPoint kPicture06[] = {
    {"background", 364, 202},
    {"book page", 173, 189},
    {"face", 66, 146},
    {"left eye", 75, 120},
    {"right eye", 115, 120},
    {"mouth", 95, 145},
    // The third and fourth page-edge arcs, as the picture gives them (end 1.61), end at
    // x 16, one pixel short of the frame's inner line at x 14: (15,216) and (15,219)
    // join page edges 2 and 3 and the side of the page block into one region.
    {"page edge 1", 30, 211},
    {"page edges 2 and 3 and the page block side", 30, 214},
    {"crayon 1", 259, 103},
    {"crayon 2", 309, 113},
    {"crayon 3", 359, 93},
    {"crayon 4", 289, 183},
    {"crayon 5", 319, 213},
    {"crayon 6", 239, 203},
    {"crayon 7", 339, 143},
    {"crayon 8", 439, 213},
    {"crayon 9", 409, 183},
    {"crayon box lid", 479, 51},
    {"crayon box front left", 430, 77},
    {"crayon box front right", 467, 85},
    {"crayon box tray", 433, 110},
    {"crayon box tray end", 418, 114},
    {"crayon box tray front", 413, 130},
    {"table edge", 141, 273},
    {"table front", 26, 286},
};

// Planes 2 and 3 reuse plane 1's eight points with a constant shift, (209,-85) and (234,50): the
// body point (148,178) becomes (357,93) and (382,228). The second shift equals the distance
// between the entry points checked in Picture7AeroplanesAreShiftedCopies, (342,230) less
// (108,180).
constexpr ElementPoint kPicture07[] = {
    {"background", 196, 249},
    {"letter Q", 82, 89},
    {"letter Q hole", 69, 71},
    {"letter V", 150, 80},
    {"plane 1 body", 148, 178},
    {"plane 1 nose", 184, 167},
    {"plane 1 eye", 204, 161},
    {"plane 1 propeller", 242, 168},
    {"plane 1 upper wing", 149, 136},
    {"plane 1 lower wing", 98, 194},
    {"plane 1 tail fin", 35, 156},
    {"plane 1 fin letter hole", 35, 141},
    {"plane 2 body", 357, 93},
    {"plane 2 nose", 393, 82},
    {"plane 2 eye", 413, 76},
    {"plane 2 propeller", 451, 83},
    {"plane 2 upper wing", 358, 51},
    {"plane 2 lower wing", 307, 109},
    {"plane 2 tail fin", 244, 71},
    {"plane 2 fin letter hole", 244, 56},
    {"plane 3 body", 382, 228},
    {"plane 3 nose", 418, 217},
    {"plane 3 eye", 438, 211},
    {"plane 3 propeller", 476, 218},
    {"plane 3 upper wing", 383, 186},
    {"plane 3 lower wing", 332, 244},
    {"plane 3 tail fin", 269, 206},
    {"plane 3 fin letter hole", 269, 191},
};

// The panel cells are 14 pixels apart, and the right panel's points are the left panel's moved 96
// to the right. The three ring points, (241,50), (256,50) and (248,53), are also listed as pockets
// in picture_regions_test.cpp, so both places must change if the planet moves.
constexpr ElementPoint kPicture08[] = {
    {"space", 64, 143},
    {"globe", 344, 272},
    {"large continent", 460, 235},
    {"small continent", 384, 243},
    {"island", 418, 198},
    {"satellite body", 200, 190},
    {"satellite dish", 195, 168},
    {"left panel cell 1", 131, 188},
    {"left panel cell 2", 145, 188},
    {"left panel cell 3", 159, 188},
    {"left panel cell 4", 173, 188},
    {"right panel cell 1", 227, 188},
    {"right panel cell 2", 241, 188},
    {"right panel cell 3", 255, 188},
    {"right panel cell 4", 269, 188},
    {"comet head", 120, 160},
    {"comet tail", 450, 87},
    {"ringed planet", 250, 49},
    {"ring left of the planet", 241, 50},
    {"ring right of the planet", 256, 50},
    {"ring below the planet", 248, 53},
    {"small moon 1", 222, 38},
    {"star above the full moon", 158, 50},
    {"star below the satellite", 258, 265},
    {"small moon 2", 280, 66},
    {"full moon", 75, 75},
    {"crescent moon", 448, 47},
    {"dish antenna inner part", 24, 239},
    {"dish antenna outer part", 30, 242},
    {"hill", 27, 282},
};

// Fish 1..6 are entered at (60,120), (200,200), (150,20), (-100,50), (-60,230) and
// (310,90); fish 4, 5 and 6 are cut by the canvas edge, so only their visible parts
// are listed.
constexpr ElementPoint kPicture09[] = {
    {"water", 62, 175},
    {"fish 1 dorsal fin", 238, 145},
    {"fish 1 head", 176, 173},
    {"fish 1 gill band 1", 204, 166},
    {"fish 1 gill band 2", 226, 152},
    {"fish 1 body", 283, 173},
    {"fish 1 eye top", 133, 164},
    {"fish 1 eye middle", 131, 167},
    {"fish 1 eye bottom", 132, 169},
    {"fish 1 spot 1", 259, 167},
    {"fish 1 spot 2", 239, 175},
    {"fish 2 dorsal fin", 378, 225},
    {"fish 2 head", 316, 253},
    {"fish 2 gill band 1", 344, 246},
    {"fish 2 gill band 2", 366, 232},
    {"fish 2 body", 423, 253},
    {"fish 2 eye top", 273, 244},
    {"fish 2 eye middle", 271, 247},
    {"fish 2 eye bottom", 272, 249},
    {"fish 2 spot 1", 399, 247},
    {"fish 2 spot 2", 379, 255},
    {"fish 3 dorsal fin", 328, 45},
    {"fish 3 head", 266, 73},
    {"fish 3 gill band 1", 294, 66},
    {"fish 3 gill band 2", 316, 52},
    {"fish 3 body", 373, 73},
    {"fish 3 eye top", 223, 64},
    {"fish 3 eye middle", 221, 67},
    {"fish 3 eye bottom", 222, 69},
    {"fish 3 spot 1", 349, 67},
    {"fish 3 spot 2", 329, 75},
    {"fish 4 dorsal fin", 78, 75},
    {"fish 4 head", 27, 113},
    {"fish 4 gill band 1", 44, 96},
    {"fish 4 gill band 2", 66, 82},
    {"fish 4 body", 123, 103},
    {"fish 4 spot 1", 99, 97},
    {"fish 4 spot 2", 79, 105},
    {"fish 5 dorsal fin", 118, 255},
    {"fish 5 head", 59, 279},
    {"fish 5 gill band 1", 84, 276},
    {"fish 5 gill band 2", 106, 262},
    {"fish 5 body", 163, 283},
    {"fish 5 eye top", 15, 274},
    {"fish 5 eye middle", 15, 277},
    {"fish 5 eye bottom", 15, 279},
    {"fish 5 spot 1", 139, 277},
    {"fish 5 spot 2", 119, 285},
    {"fish 6 dorsal fin", 488, 115},
    {"fish 6 head", 426, 143},
    {"fish 6 gill band 1", 454, 136},
    {"fish 6 gill band 2", 476, 122},
    {"fish 6 body", 488, 132},
    {"fish 6 eye top", 383, 134},
    {"fish 6 eye middle", 381, 137},
    {"fish 6 eye bottom", 382, 139},
    {"fish 6 spot 1", 489, 145},
};

constexpr ElementPoint kPicture10[] = {
    {"sky", 64, 167},
    {"sun", 75, 75},
    {"sea", 38, 274},
    {"upper hull", 125, 215},
    {"hull band", 143, 237},
    {"hull below the sea line", 228, 257},
    {"fore sail", 158, 148},
    {"fore topsail", 159, 113},
    {"fore pennant", 165, 95},
    {"main sail", 288, 117},
    {"main topsail", 270, 73},
    {"main top", 268, 55},
    {"main pennant", 275, 41},
    {"mizzen sail", 385, 131},
    {"mizzen pennant", 385, 60},
    {"triangular sail", 404, 173},
    {"small triangular sail", 430, 139},
};

// The ball stripes are probed every 16 pixels, from x 411 to 475, with heights that are nearly
// level because the stripes stand side by side. Letters and their holes have separate entries,
// since a hole is closed off from the letter around it.
constexpr ElementPoint kPicture11[] = {
    {"wall", 412, 110},
    {"floor", 55, 256},
    {"block A front", 204, 76},
    {"block A top", 219, 52},
    {"block A side", 280, 71},
    {"letter A", 230, 84},
    {"letter A hole", 230, 101},
    {"block B front", 161, 148},
    {"block B top", 179, 127},
    {"letter B", 180, 174},
    {"letter B upper hole", 186, 162},
    {"letter B lower hole", 186, 187},
    {"block C front", 299, 173},
    {"block C top", 299, 127},
    {"block C side", 320, 146},
    {"letter C", 253, 174},
    {"block D front", 177, 223},
    {"block D top", 139, 202},
    {"letter D", 163, 249},
    {"letter D hole", 145, 248},
    {"block E front", 256, 249},
    {"letter E", 218, 229},
    {"block F front", 330, 270},
    {"block F top", 339, 202},
    {"block F side", 360, 221},
    {"letter F", 299, 229},
    {"ball stripe 1", 411, 252},
    {"ball stripe 2", 427, 247},
    {"ball stripe 3", 443, 248},
    {"ball stripe 4", 459, 247},
    {"ball stripe 5", 475, 252},
};

// Repeated parts follow fixed steps: the rung spaces run from x 232 in steps of 12, so space 20 is
// at 232 + 19 * 12 = 460, and the middle and rear wheels are the front wheel moved 225 and 290 to
// the right. The front mudguard has three entries, the others one each; all five points also
// appear as pockets in picture_regions_test.cpp.
constexpr ElementPoint kPicture12[] = {
    {"sky", 52, 66},
    {"road", 26, 264},
    {"engine body", 320, 154},
    {"cab", 82, 171},
    {"cab window", 91, 132},
    {"cab door", 128, 180},
    {"cab door window", 128, 130},
    {"beacon", 118, 93},
    {"beacon base", 120, 102},
    {"headlight", 53, 199},
    {"tail light", 472, 147},
    {"bumper", 41, 214},
    {"locker 1", 186, 156},
    {"locker 2", 279, 200},
    {"locker 3", 427, 169},
    {"hose reel 1 outer ring", 229, 166},
    {"hose reel 1 inner ring", 222, 178},
    {"hose reel 1 hub", 230, 179},
    {"hose reel 2 outer ring", 367, 156},
    {"hose reel 2 inner ring", 360, 168},
    {"hose reel 2 hub", 368, 169},
    {"ladder frame", 222, 95},
    {"ladder rung space 1", 232, 107},
    {"ladder rung space 2", 244, 107},
    {"ladder rung space 3", 256, 107},
    {"ladder rung space 4", 268, 107},
    {"ladder rung space 5", 280, 107},
    {"ladder rung space 6", 292, 107},
    {"ladder rung space 7", 304, 107},
    {"ladder rung space 8", 316, 107},
    {"ladder rung space 9", 328, 107},
    {"ladder rung space 10", 340, 107},
    {"ladder rung space 11", 352, 107},
    {"ladder rung space 12", 364, 107},
    {"ladder rung space 13", 376, 107},
    {"ladder rung space 14", 388, 107},
    {"ladder rung space 15", 400, 107},
    {"ladder rung space 16", 412, 107},
    {"ladder rung space 17", 424, 107},
    {"ladder rung space 18", 436, 107},
    {"ladder rung space 19", 448, 107},
    {"ladder rung space 20", 460, 107},
    {"ladder rest left", 240, 126},
    {"ladder rest middle", 330, 126},
    {"ladder rest right", 444, 126},
    {"front tyre", 87, 223},
    {"front rim", 99, 230},
    {"front hub", 110, 230},
    {"front mudguard top", 101, 207},
    {"front mudguard left end", 93, 210},
    {"front mudguard right end", 125, 210},
    {"middle tyre", 312, 223},
    {"middle rim", 324, 230},
    {"middle hub", 335, 230},
    {"middle mudguard", 318, 210},
    {"rear tyre", 377, 223},
    {"rear rim", 389, 230},
    {"rear hub", 400, 230},
    {"rear mudguard", 415, 210},
    {"space between the rear wheels", 365, 212},
    {"space under the body", 151, 240},
};

constexpr ElementPoint kPicture13[] = {
    {"sky left of the rainbow", 54, 68},
    {"sky right of the rainbow", 482, 43},
    {"rainbow band 1", 52, 175},
    {"rainbow band 2", 65, 181},
    {"rainbow band 3", 80, 183},
    {"rainbow band 4", 94, 187},
    {"rainbow band 5", 108, 191},
    {"rainbow band 6", 122, 195},
    {"sky under the rainbow", 243, 159},
    {"castle", 322, 148},
    {"castle left roof", 320, 121},
    {"castle right roof", 348, 121},
    {"castle left window", 320, 136},
    {"castle right window", 348, 136},
    {"castle door", 334, 158},
    {"castle peak", 334, 214},
    {"left mountain", 173, 233},
    {"left snow cap", 161, 183},
    {"right mountain", 455, 209},
    {"right snow cap", 455, 159},
    {"hill", 59, 232},
    {"setting sun", 240, 216},
    {"road", 398, 192},
    {"ground left of the road", 34, 278},
    {"ground right of the road", 413, 269},
};

// The shuttle's points are laid out evenly about x 225: bay doors and upper nozzles at 219 and
// 231, lower nozzles at 213, 225 and 237. The service floors are 20 rows apart, from y 70 to 250.
constexpr ElementPoint kPicture14[] = {
    {"sky", 83, 142},
    {"moon", 99, 80},
    {"ground left of the tower", 50, 261},
    {"ground right of the tower", 479, 244},
    {"tank nose", 225, 80},
    {"tank", 203, 106},
    {"orbiter", 204, 216},
    {"orbiter cockpit", 225, 123},
    {"orbiter left bay door", 219, 160},
    {"orbiter right bay door", 231, 160},
    {"orbiter fin", 225, 200},
    {"left upper nozzle", 219, 243},
    {"right upper nozzle", 231, 243},
    {"left lower nozzle", 213, 247},
    {"middle lower nozzle", 225, 247},
    {"right lower nozzle", 237, 247},
    {"access arm", 270, 110},
    {"service floor 1", 335, 70},
    {"service floor 2", 335, 90},
    {"service floor 3", 335, 110},
    {"service floor 4", 335, 130},
    {"service floor 5", 335, 150},
    {"service floor 6", 335, 170},
    {"service floor 7", 335, 190},
    {"service floor 8", 335, 210},
    {"service floor 9", 335, 230},
    {"service floor 10", 335, 250},
    {"tower brace 1 lower left", 374, 83},
    {"tower brace 1 upper right", 406, 77},
    {"tower brace 2 upper left", 374, 97},
    {"tower brace 2 lower right", 406, 103},
    {"pad deck", 158, 263},
    {"pad hatch", 225, 263},
    {"pad leg 1", 165, 277},
    {"pad bay 1", 183, 285},
    {"pad leg 2", 280, 277},
    {"pad bay 2", 298, 285},
    {"pad leg 3", 365, 277},
    {"pad bay 3", 383, 285},
    {"pad leg 4", 445, 277},
};

// The order is part of the contract: EveryElementIsItsOwnRegion takes the entry at index number -
// 1 and then asserts that its number matches, so picture 9 must be the ninth entry. Each entry
// only views its point array, which is why those arrays are constants at namespace scope.
constexpr PictureRegions kSet1Regions[] = {
    {1, kPicture01},  {2, kPicture02},  {3, kPicture03},  {4, kPicture04},  {5, kPicture05},
    {6, kPicture06},  {7, kPicture07},  {8, kPicture08},  {9, kPicture09},  {10, kPicture10},
    {11, kPicture11}, {12, kPicture12}, {13, kPicture13}, {14, kPicture14},
};

}  // namespace

// Defined between two unnamed namespaces because region_points.h declares it and
// picture_regions_test.cpp calls it; inside either one it would have internal linkage and the call
// would not link. The returned span stays valid, as it views an array that lives for the whole
// program.
std::span<const PictureRegions> Set1RegionPoints() { return kSet1Regions; }

namespace {

// Picture n drawn into a cleared canvas.
DrawSurface Drawn(int n) {
  DrawSurface s;
  ClearCanvas(s);
  DrawPicture(s, "set1", n);
  return s;
}

// The first Point places the pen in the screen corner and sets that pixel: colour 2 in
// pictures 1 to 4, 0 in the others; picture 8 places the pen at (100,0) too.
TEST(PictureSet1Regions, PenPlacingPointsSetTheirCornerPixels) {
  for (int n = 1; n <= 14; ++n) {
    DrawSurface s;
    ClearCanvas(s);
    // Both pixels get colour 5 after the clearing, so the clearing cannot undo it. Without this a
    // Point in colour 0 could not be told from a pixel that was black already, and a pixel still
    // at 5 afterwards was not drawn.
    s.PutPixel(0, 0, 5);
    s.PutPixel(100, 0, 5);
    DrawPicture(s, "set1", n);
    EXPECT_EQ(s.GetPixel(0, 0), n <= 4 ? 2 : 0) << "picture " << n;
    // Picture 8 is the one that also sets (100,0). Expecting 5 elsewhere catches a picture that
    // gains a stray Point there.
    EXPECT_EQ(s.GetPixel(100, 0), n == 8 ? 0 : 5) << "picture " << n;
  }
}

// Picture 9 draws fish that start off the canvas inside a clip to (14,29)-(499,298):
// inside the clip it draws what the unclipped operations draw, outside it the screen
// keeps its pixels (the corner Point comes before the clip), and afterwards drawing
// is no longer clipped.
TEST(PictureSet1Regions, Picture9ClipsTheFishToTheCanvas) {
  DrawSurface before;
  // The whole page is set to 5 before ClearCanvas, which leaves a screen whose surroundings differ
  // from the black that drawing or clearing would give. A fish part spilling over the canvas edge
  // then shows up as a changed pixel.
  for (std::uint8_t& c : before.mutable_page(0)) c = 5;
  ClearCanvas(before);

  DrawSurface clipped = before;
  DrawPicture(clipped, "set1", 9);

  std::vector<PictureOp> unclipped_ops;
  for (const PictureOp& op : PictureOps("set1", 9)) {
    // Taking out the clip and the unclip leaves the same fish drawn in the same order, so the two
    // surfaces can differ only through clipping.
    if (op.kind != OpKind::kClip && op.kind != OpKind::kUnclip) unclipped_ops.push_back(op);
  }
  // Exactly two operations must have gone. If the picture had no clip, both surfaces would be
  // drawn alike and the comparison inside the area would prove nothing.
  ASSERT_EQ(unclipped_ops.size() + 2, PictureOps("set1", 9).size());
  DrawSurface unclipped = before;
  RunPicture(unclipped, unclipped_ops);

  // All four edges belong to the clip: x 14 and 499 and y 29 and 298 count as inside, x 13 and y
  // 299 as outside.
  auto inside = [](int x, int y) { return x >= 14 && x <= 499 && y >= 29 && y <= 298; };
  int changed_inside = 0, cut_off = 0, wrong_inside = 0, wrong_outside = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const int got = clipped.GetPixel(x, y);
      if (inside(x, y)) {
        changed_inside += got != before.GetPixel(x, y);
        // The counter moves only on a mismatch, because && stops at the first false operand.
        // Mismatches after the third are counted but not printed.
        if (got != unclipped.GetPixel(x, y) && wrong_inside++ < 3) {
          ADD_FAILURE() << "inside pixel (" << x << "," << y << ") is " << got;
        }
      } else if (x == 0 && y == 0) {
        EXPECT_EQ(got, 0) << "corner Point";
      } else {
        // Counts the pixels that the unclipped run changes beyond the clip. It reports no fault by
        // itself; it supports the later check that there was something to cut off.
        cut_off += unclipped.GetPixel(x, y) != before.GetPixel(x, y);
        if (got != before.GetPixel(x, y) && wrong_outside++ < 3) {
          ADD_FAILURE() << "outside pixel (" << x << "," << y << ") changed to " << got;
        }
      }
    }
  }
  // These two checks keep the pixel loop from passing emptily: a picture that drew nothing, or
  // whose fish all fitted the canvas, would match everywhere without putting the clip to the test.
  EXPECT_GT(changed_inside, 1000) << "the fish are drawn";
  EXPECT_GT(cut_off, 0) << "unclipped, the fish would reach beyond the canvas";
  EXPECT_EQ(clipped.GetPixel(150, 20), 5) << "fish 3's entry Point lies outside the clip";

  EXPECT_FALSE(clipped.viewport().set);
  // One point lies above and left of the clip, the other below and right of it. Both must take
  // colour 3, which shows that drawing really reaches past all four edges again and not only that
  // the viewport flag is off.
  SetPoint(clipped, PointArg::At(5, 5), 3);
  SetPoint(clipped, PointArg::At(600, 340), 3);
  EXPECT_EQ(clipped.GetPixel(5, 5), 3);
  EXPECT_EQ(clipped.GetPixel(600, 340), 3);
}

// Picture 5 erases a stroke across the join of each balloon and its knot, so a fill
// of the balloon also fills its knot, and the region stays closed.
TEST(PictureSet1Regions, Picture5BalloonsAndKnotsAreOneRegion) {
  const DrawSurface drawn = Drawn(5);
  struct Balloon {
    int x, y;
  };
  constexpr Balloon kBalloons[] = {{370, 60},  {411, 80},  {435, 130},
                                   {370, 140}, {400, 180}, {460, 70}};
  for (const Balloon& b : kBalloons) {
    // The knot is probed straight below the balloon point: balloon 1 at (370,60) has its knot at
    // (370,95). One offset serves all six balloons, so a balloon drawn in another size would need
    // its own.
    const int knot_y = b.y + 35;
    // Both points must be black before anything is filled. A start on an outline would make the
    // results below say nothing about the region.
    ASSERT_EQ(drawn.GetPixel(b.x, b.y), 0) << b.x << "," << b.y;
    ASSERT_EQ(drawn.GetPixel(b.x, knot_y), 0) << b.x << "," << knot_y;
    // Each fill gets its own copy of the drawing, so paint from one balloon or direction cannot
    // make a later check pass.
    DrawSurface from_balloon = drawn;
    FillRegion(from_balloon, PointArg::At(b.x, b.y), 1, 7);
    EXPECT_EQ(from_balloon.GetPixel(b.x, knot_y), 1)
        << "knot of the balloon at " << b.x << "," << b.y;
    // The background point must stay black. If the erased stroke had also opened the outer
    // outline, the fill would run out through the gap and reach it.
    EXPECT_EQ(from_balloon.GetPixel(92, 106), 0) << "background, balloon at " << b.x << "," << b.y;
    // The same check in the other direction: a child may click the small knot first, and the
    // balloon has to fill from there too.
    DrawSurface from_knot = drawn;
    FillRegion(from_knot, PointArg::At(b.x, knot_y), 1, 7);
    EXPECT_EQ(from_knot.GetPixel(b.x, b.y), 1)
        << "balloon above the knot at " << b.x << "," << knot_y;
  }
}

// The head's radius line and the ruff's arcs inside the head are erased, so one fill
// covers the whole face around its eyes, nose and mouth, and nothing beyond.
TEST(PictureSet1Regions, Picture5FaceFillsAsOneRegion) {
  const DrawSurface drawn = Drawn(5);
  DrawSurface filled = drawn;
  // The fill starts at the face point of kPicture05 and paints in colour 1 up to outlines in
  // colour 7. All probes below read the result of this one fill.
  FillRegion(filled, PointArg::At(199, 193), 1, 7);
  struct Probe {
    const char* where;
    int x, y;
  };
  // The first eight probes surround the features, to show that paint gets round them. The last
  // five sit where erased outlines ran, the ruff ones mirrored about x 250: 200 with 300, and 203
  // with 297.
  constexpr Probe kFace[] = {
      {"under the brim", 250, 155},
      {"left of the eyes", 196, 166},
      {"between the eyes", 250, 166},
      {"right of the eyes", 304, 166},
      {"under the left eye", 220, 182},
      {"left of the nose", 230, 190},
      {"right of the nose", 270, 190},
      {"below the mouth", 258, 228},
      // Pixels the erased outlines had drawn.
      {"on the erased radius line", 200, 153},
      {"on the erased outer ruff, left", 200, 213},
      {"on the erased outer ruff, right", 300, 213},
      {"on the erased inner ruff, left", 203, 222},
      {"on the erased inner ruff, right", 297, 222},
  };
  for (const Probe& p : kFace) {
    // Checked on the unfilled drawing, so a failure here means an outline still covers the probe,
    // while a failure of the next line alone means that the fill could not reach it.
    EXPECT_EQ(drawn.GetPixel(p.x, p.y), 0) << p.where;
    EXPECT_EQ(filled.GetPixel(p.x, p.y), 1) << p.where;
  }
  // These are points of kPicture05, each inside a black region. They must still be 0 after the
  // fill; one that turned 1 would mean a gap in the outline between its element and the face.
  constexpr Probe kNotFace[] = {
      {"left eye", 214, 165},       {"left pupil", 224, 164},      {"right eye", 274, 165},
      {"right pupil", 284, 164},    {"nose", 250, 190},            {"mouth", 258, 213},
      {"brim", 300, 140},           {"hat", 245, 93},              {"outer ruff ring", 158, 235},
      {"inner ruff ring", 195, 236}, {"background", 92, 106},
  };
  for (const Probe& p : kNotFace) EXPECT_EQ(filled.GetPixel(p.x, p.y), 0) << p.where;
}

// Picture 4's sign letters are colour-7 text: filling the board leaves them standing
// as islands. Every black pixel of the board is filled except the letters' own
// enclosed holes, and the fill stays on the board.
TEST(PictureSet1Regions, Picture4SignLettersStayIslandsInTheFilledBoard) {
  const DrawSurface drawn = Drawn(4);
  // The board's inside, and the cells of "CITY LIMITS" (row 20, columns 4..14) and
  // "Pop. 10" (row 21, columns 6..12).
  constexpr int kBoardX1 = 20, kBoardY1 = 145, kBoardX2 = 113, kBoardY2 = 173;
  // A text cell is 8 by 8 pixels with rows and columns counted from 1, so column c covers x from
  // (c - 1) * 8 to c * 8 - 1. Columns 4 to 14 give 24 to 111 and row 20 gives y 152 to 159;
  // columns 6 to 12 give 40 to 95 and row 21 gives 160 to 167. If the text moves, these limits
  // must follow.
  auto in_text = [](int x, int y) {
    return (y >= 152 && y <= 159 && x >= 24 && x <= 111) ||
           (y >= 160 && y <= 167 && x >= 40 && x <= 95);
  };
  int letter_pixels = 0;
  for (int y = 144; y <= 174; ++y) {
    // Adds 1 for each pixel of the text cells in the letters' colour. The loop bounds reach one
    // pixel past the board's inside, but in_text decides what counts, so the board's outline is
    // left out.
    for (int x = 19; x <= 114; ++x) letter_pixels += in_text(x, y) && drawn.GetPixel(x, y) == 7;
  }
  EXPECT_GT(letter_pixels, 200) << "the letters are drawn in colour 7";

  DrawSurface filled = drawn;
  // The start (27,166) is on the board but left of the lower text line, whose cells begin at x 40,
  // so the fill begins outside every letter.
  FillRegion(filled, PointArg::At(27, 166), 1, 7);
  // A pixel left black must lie in a hole a letter closes: a fill from it stays in
  // the text cells.
  auto enclosed_by_a_letter = [&](int x, int y) {
    // Every call fills a fresh copy of the unfilled drawing. On the filled board the paint already
    // there would be mistaken for a leak from the hole.
    DrawSurface hole = drawn;
    FillRegion(hole, PointArg::At(x, y), 1, 7);
    for (int hy = kBoardY1; hy <= kBoardY2; ++hy) {
      for (int hx = kBoardX1; hx <= kBoardX2; ++hx) {
        // Paint on the board outside the text cells means that the black pixel joins the open
        // board. Then the first fill should have covered it, so it is not a letter's hole.
        if (hole.GetPixel(hx, hy) == 1 && !in_text(hx, hy)) return false;
      }
    }
    return true;
  };
  int holes = 0;
  for (int y = kBoardY1; y <= kBoardY2; ++y) {
    for (int x = kBoardX1; x <= kBoardX2; ++x) {
      // Letter pixels and painted pixels need no explanation; what remains is black that the fill
      // did not reach.
      if (drawn.GetPixel(x, y) == 7 || filled.GetPixel(x, y) == 1) continue;
      ++holes;
      // The cheap cell test comes first, so the extra fill runs only for pixels within the text.
      EXPECT_TRUE(in_text(x, y) && enclosed_by_a_letter(x, y))
          << "board pixel " << x << "," << y << " is not filled";
    }
  }
  // With no pixel left over, the check inside the loop would never have run, and a fill that
  // painted over the letters' holes would go unnoticed.
  EXPECT_GT(holes, 0) << "the holes of P, o, p and 0";
  EXPECT_EQ(filled.GetPixel(116, 76), 0) << "sky";
  EXPECT_EQ(filled.GetPixel(36, 196), 0) << "building behind the sign";
  EXPECT_EQ(filled.GetPixel(66, 181), 0) << "sign post";
}

// Picture 7's aeroplanes are one seven-operation group entered at three points: each
// group's first operation is the lower body arc, relative to the pen.
struct PlaneGroup {
  int first;       // index of the group's first operation
  Pen pen_before;  // where the pen stood before it
  int entry_x, entry_y;
};

// Replays the picture one operation at a time on a scratch surface, so that before operation i the
// surface's pen stands where it does in the full picture. Matches come back in drawing order,
// which the aeroplane test relies on when it treats the first as the original and the others as
// copies.
std::vector<PlaneGroup> FindPlaneGroups(std::span<const PictureOp> ops) {
  std::vector<PlaneGroup> groups;
  DrawSurface s;
  for (int i = 0; i < static_cast<int>(ops.size()); ++i) {
    const PictureOp& op = ops[i];
    // A group is known by its opening arc alone: relative, radius 75 and start angle 4.76. The
    // angle is compared exactly, so changing that value in the picture without changing it here
    // makes the search find no aeroplanes.
    if (op.kind == OpKind::kCircle && op.at.relative && op.radius == 75 && op.arc.start == 4.76f) {
      // The entry point is the pen plus the relative offset, worked out before the operation runs
      // and moves the pen. For the third aeroplane that is (112,50) + (230,180) = (342,230).
      groups.push_back({i, s.pen, s.pen.x + op.at.x, s.pen.y + op.at.y});
    }
    // Runs even for operations that do not match, because each may move the pen that the next
    // relative one starts from.
    RunPicture(s, ops.subspan(i, 1));
  }
  return groups;
}

// Which pixels a run of operations sets to 7, run alone on an empty surface from a pen.
using Mask = std::vector<bool>;
// The caller supplies the pen because the run is cut out of its picture: a group that opens with a
// relative operation would otherwise land in the wrong place. Pixels drawn in any colour but 7
// count as unset in the mask.
Mask PiecePixels(std::span<const PictureOp> ops, int first, int count, Pen pen) {
  DrawSurface s;
  s.pen = pen;
  RunPicture(s, ops.subspan(first, count));
  Mask mask(kScreenWidth * kScreenHeight);
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) mask[i] = s.page(0)[i] == 7;
  return mask;
}

// The screen test comes first and guards the index, since callers pass shifted coordinates and a
// margin that may lie off the screen. Such places count as unlit.
bool Lit(const Mask& m, int x, int y) {
  return DrawSurface::OnScreen(x, y) && m[DrawSurface::Index(x, y)];
}

// The second and third aeroplanes are pixel-exact copies of the first, shifted by the
// difference of their entry points: the first at +(108,180) from the corner, the
// second at +(95,-75) from where the first left the pen, the third at +(230,180)
// from (112,50), where the "QV" string leaves the pen.
TEST(PictureSet1Regions, Picture7AeroplanesAreShiftedCopies) {
  const auto ops = PictureOps("set1", 7);
  const std::vector<PlaneGroup> g = FindPlaneGroups(ops);
  // An assertion rather than an expectation, because the lines below index g[1] and g[2].
  ASSERT_EQ(g.size(), 3u);
  // The second group must begin right after the first one's seven operations. That makes its
  // pen_before the place where the first aeroplane left the pen, which the offsets (95,-75) below
  // are measured from.
  ASSERT_EQ(g[1].first, g[0].first + 7);
  EXPECT_EQ(g[0].pen_before, (Pen{0, 0}));
  EXPECT_EQ(g[0].entry_x, 108);
  EXPECT_EQ(g[0].entry_y, 180);
  EXPECT_EQ(g[1].entry_x - g[1].pen_before.x, 95);
  EXPECT_EQ(g[1].entry_y - g[1].pen_before.y, -75);
  EXPECT_EQ(g[2].pen_before, (Pen{112, 50}));
  EXPECT_EQ(g[2].entry_x, 342);
  EXPECT_EQ(g[2].entry_y, 230);

  // Each plane drawn alone, and the letters between the second and third plane.
  Mask plane[3];
  for (int k = 0; k < 3; ++k) plane[k] = PiecePixels(ops, g[k].first, 7, g[k].pen_before);
  // The letters are whatever stands between the end of the second group and the start of the
  // third. They get a mask of their own so that pixels they cover can be left out of the
  // comparison.
  const int letters_first = g[1].first + 7;
  const Mask letters = PiecePixels(ops, letters_first, g[2].first - letters_first, Pen{});
  // The limits start inside out, with the minimums past the screen and the maximums at -1, so the
  // first lit pixel sets all four.
  int x1 = kScreenWidth, y1 = kScreenHeight, x2 = -1, y2 = -1, count = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (!Lit(plane[0], x, y)) continue;
      ++count;
      x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
    }
  }
  // Guards against an almost empty mask, which would leave the bounding box meaningless and let
  // the comparisons below pass without comparing a drawn aeroplane.
  ASSERT_GT(count, 500);
  // Drawn by anything but plane k.
  auto other = [&](int k, int x, int y) {
    // Plane k itself is left out, because its own pixels are the ones under comparison. For k = 0
    // the letters and planes 1 and 2 count as other figures.
    return Lit(letters, x, y) || (k != 0 && Lit(plane[0], x, y)) ||
           (k != 1 && Lit(plane[1], x, y)) || (k != 2 && Lit(plane[2], x, y));
  };

  const DrawSurface drawn = Drawn(7);
  for (int k = 1; k < 3; ++k) {
    // The expected shift comes from the entry points, not from the pixels, so a copy entered at
    // the wrong place cannot hide its error. For the third aeroplane it is 342 - 108 = 234 and 230
    // - 180 = 50.
    const int dx = g[k].entry_x - g[0].entry_x, dy = g[k].entry_y - g[0].entry_y;
    int alone = 0, in_picture = 0;
    // The pixel sets of the first plane's bounding area and the shifted area are
    // equal, alone and in the drawn picture (where no other figure covers them).
    for (int y = y1 - 1; y <= y2 + 1; ++y) {
      // The area is one pixel wider than the aeroplane on each side, so a copy with an extra pixel
      // right at its edge is noticed as well.
      for (int x = x1 - 1; x <= x2 + 1; ++x) {
        // This compares the masks of the planes drawn alone, so overlaps in the picture play no
        // part. A copy cut off by the screen edge fails here, as Lit gives false for the missing
        // pixels.
        if (Lit(plane[0], x, y) != Lit(plane[k], x + dx, y + dy) && alone++ < 3) {
          ADD_FAILURE() << "plane " << k + 1 << " alone differs at (" << x + dx << "," << y + dy
                        << ")";
        }
        // In the full picture a pixel is compared only if neither it nor its shifted partner is
        // drawn by another figure. Where two figures overlap, a difference would say nothing about
        // the copy.
        if (other(0, x, y) || other(k, x + dx, y + dy)) continue;
        if (drawn.GetPixel(x, y) != drawn.GetPixel(x + dx, y + dy) && in_picture++ < 3) {
          ADD_FAILURE() << "plane " << k + 1 << ": (" << x + dx << "," << y + dy << ") is "
                        << int{drawn.GetPixel(x + dx, y + dy)} << ", (" << x << "," << y
                        << ") is " << int{drawn.GetPixel(x, y)};
        }
      }
    }
  }
  // And the copies draw nothing beyond the shifted area.
  int plane_pixels[3] = {0, 0, 0};
  // The loops above look only at the bounding box and its margin. Equal totals close the rest:
  // once every lit pixel of the first aeroplane has its partner in the copy, a further pixel
  // anywhere on the screen would push the copy's total above count.
  for (int k = 0; k < 3; ++k) {
    for (bool b : plane[k]) plane_pixels[k] += b;
  }
  EXPECT_EQ(plane_pixels[1], count);
  EXPECT_EQ(plane_pixels[2], count);
}

}  // namespace
}  // namespace chromalo
