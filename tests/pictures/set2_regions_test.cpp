// Region tests of picture set 2: the named elements of each picture (checked, with
// the other pictures, in picture_regions_test.cpp) and the drawing-state edge cases
// of the set (a command string without a colour command, pen-placing Points in the
// foreground colour, arcs that end at the canvas edge).
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "pictures/chooser_pages.h"
#include "program/text_grid.h"
#include "surface/commands.h"
#include "tests/support/pixels.h"
#include "tests/pictures/region_points.h"
#include "tests/support/regions.h"

namespace chromalo {
namespace {

using testing::ElementPoint;
using testing::FirstDifference;

// One point on black inside each closed element a picture shows, and in the
// background areas around them, read from the drawn pictures. Where an element is
// drawn as several regions (stripes, panes, teeth, logs) each part is listed.

// The fox, its rock and the sky are separate; the far foreleg is part of the fox's
// outline. Each blossom cluster is its middle, the petals its arcs enclose together,
// and the lower petal.
constexpr ElementPoint kPicture01[] = {
    {"sky", 192, 76},
    {"sun", 454, 55},
    {"fox", 260, 150},
    {"fox's white chest", 341, 130},
    {"fox's near foreleg", 355, 180},
    {"fox's tail", 165, 185},
    {"fox's tail tip", 160, 218},
    {"rock", 280, 200},
    {"tree trunk", 71, 200},
    {"bush stem", 445, 210},
    {"blossom cluster 1 middle", 436, 131},
    {"blossom cluster 1 petals", 452, 127},
    {"blossom cluster 1 lower petal", 438, 138},
    {"blossom cluster 2 middle", 379, 142},
    {"blossom cluster 2 petals", 395, 138},
    {"blossom cluster 2 lower petal", 381, 149},
    {"blossom cluster 3 middle", 418, 162},
    {"blossom cluster 3 petals", 434, 158},
    {"blossom cluster 3 lower petal", 420, 169},
    {"blossom cluster 4 middle", 445, 182},
    {"blossom cluster 4 petals", 461, 178},
    {"blossom cluster 4 lower petal", 447, 189},
    {"blossom cluster 5 middle", 468, 148},
    {"blossom cluster 5 petals", 484, 144},
    {"blossom cluster 5 lower petal", 470, 155},
    {"blossom cluster 6 middle", 103, 103},
    {"blossom cluster 6 petals", 119, 99},
    {"blossom cluster 6 lower petal", 105, 110},
    {"blossom cluster 7 middle", 54, 140},
    {"blossom cluster 7 petals", 70, 136},
    {"blossom cluster 7 lower petal", 56, 147},
    {"blossom cluster 8 middle", 109, 151},
    {"blossom cluster 8 petals", 125, 147},
    {"blossom cluster 8 lower petal", 111, 158},
    {"blossom cluster 9 middle", 57, 168},
    {"blossom cluster 9 petals", 73, 164},
    {"blossom cluster 9 lower petal", 59, 175},
    {"blossom cluster 10 middle", 84, 254},
    {"blossom cluster 10 petals", 100, 250},
    {"blossom cluster 10 lower petal", 86, 261},
    {"blossom cluster 11 middle", 128, 267},
    {"blossom cluster 11 petals", 144, 263},
    {"blossom cluster 11 lower petal", 130, 274},
    {"blossom cluster 12 middle", 314, 257},
    {"blossom cluster 12 petals", 330, 253},
    {"blossom cluster 12 lower petal", 316, 264},
    {"blossom cluster 13 middle", 421, 277},
    {"blossom cluster 13 petals", 437, 273},
    {"blossom cluster 13 lower petal", 423, 284},
    {"meadow", 209, 267},
};

// The vent points lie on rows 222, 226, ..., 250, midway between the nine vent lines that the
// first test below reads on rows 220, 224, ..., 252. Nine lines enclose eight strips, so vent n is
// at y = 218 + 4n; vent 8, for example, is at 250. Each strip has only three rows inside it, so a
// point moved by two rows would land on a line.
constexpr ElementPoint kPicture02[] = {
    {"background", 424, 112},
    {"monitor case", 250, 60},
    {"screen", 250, 105},
    {"monitor base", 262, 168},
    {"left monitor foot", 178, 164},
    {"right monitor foot", 200, 164},
    {"monitor base box", 324, 168},
    {"stand", 250, 183},
    {"stand foot", 250, 193},
    {"system unit", 248, 208},
    {"small panel", 113, 207},
    {"button panel", 131, 207},
    {"knob", 139, 207},
    {"button 1", 149, 206},
    {"button 2", 156, 206},
    {"button 3", 163, 206},
    {"button 4", 175, 206},
    {"button 5", 187, 206},
    {"drive bay 1", 304, 209},
    {"drive bay 1 slot", 343, 209},
    {"drive bay 1 upper tab", 338, 206},
    {"drive bay 1 lower tab", 338, 213},
    {"drive bay 1 light", 311, 204},
    {"drive bay 2", 343, 225},
    {"drive bay 3", 343, 241},
    {"vent 1", 200, 222},
    {"vent 2", 200, 226},
    {"vent 3", 200, 230},
    {"vent 4", 200, 234},
    {"vent 5", 200, 238},
    {"vent 6", 200, 242},
    {"vent 7", 200, 246},
    {"vent 8", 200, 250},
};

// The tall leaves overlap; each is listed by its halves either side of the midrib,
// split again where a side vein reaches the edge. Leaves are counted from the left.
constexpr ElementPoint kPicture03[] = {
    {"background", 114, 84},
    {"head", 256, 111},  // the face: closed under the paws, apart from the leaves
    {"leaf gap below the left paw", 238, 200},
    {"leaf gap below the right paw", 274, 200},
    {"left ear", 222, 38},
    {"left ear inside", 222, 77},
    {"right ear", 290, 38},
    {"right ear inside", 290, 77},
    {"left eye", 231, 126},
    {"left pupil", 232, 132},
    {"right eye", 281, 126},
    {"right pupil", 279, 133},
    {"nose", 256, 150},
    {"left tooth", 254, 166},
    {"right tooth", 258, 166},
    {"left paw", 222, 174},
    {"right paw", 290, 174},
    {"flower 1 petal top", 60, 47},
    {"flower 1 petal left", 40, 57},
    {"flower 1 petal lower left", 48, 75},
    {"flower 1 petal lower right", 72, 75},
    {"flower 1 petal right", 80, 57},
    {"flower 1 middle", 60, 62},
    {"flower 1 stem leaf", 65, 100},
    {"flower 2 petal top", 160, 47},
    {"flower 2 petal left", 140, 57},
    {"flower 2 petal lower left", 148, 75},
    {"flower 2 petal lower right", 172, 75},
    {"flower 2 petal right", 180, 57},
    {"flower 2 middle", 160, 62},
    {"flower 2 stem leaf", 165, 100},
    {"flower 3 petal top", 452, 47},
    {"flower 3 petal left", 432, 57},
    {"flower 3 petal lower left", 440, 75},
    {"flower 3 petal lower right", 464, 75},
    {"flower 3 petal right", 472, 57},
    {"flower 3 middle", 452, 62},
    {"flower 3 stem leaf", 448, 100},
    {"leaf 1", 48, 285},
    {"leaf 2", 95, 285},
    {"leaf 3", 148, 285},
    {"leaf 4", 205, 285},
    {"leaf 5", 251, 285},
    {"leaf 6", 297, 285},
    {"leaf 7", 355, 285},
    {"leaf 8", 405, 285},
    {"leaf 9", 445, 285},
    {"left grass", 24, 292},
    {"right grass", 488, 292},
    {"top left berry", 344, 90},
    {"middle berry", 372, 100},
    {"top right berry", 400, 88},
    {"bottom left berry", 358, 126},
    {"bottom right berry", 388, 131},
    {"left twig leaf", 338, 62},
    {"right twig leaf", 406, 62},
};

// The cabin's log ends are narrow ellipses, one pixel wide inside; the window splits
// log rows 8 and 9.
constexpr ElementPoint kPicture04[] = {
    {"sky", 273, 62},
    {"left mountains", 76, 119},
    {"right mountains", 337, 123},
    {"snow cap 1", 72, 71},
    {"snow cap 2", 160, 66},
    {"snow cap 3", 329, 77},
    {"snow cap 4", 412, 85},
    {"setting sun", 242, 141},
    {"sun's reflection", 242, 154},
    {"lake", 183, 199},
    {"lily pad 1", 120, 198},
    {"lily pad 2", 325, 190},
    {"lily pad 3", 205, 232},
    {"lily pad 1 notch", 146, 198},
    {"left shore", 34, 279},
    {"right shore", 377, 256},
    {"jetty plank 1", 280, 256},
    {"jetty plank 2", 308, 256},
    {"jetty plank 3", 328, 256},
    {"jetty end on the bank", 341, 255},
    {"jetty post 1", 268, 269},
    {"jetty post 2", 300, 269},
    {"tree crown", 75, 248},
    {"tree trunk", 75, 282},
    {"bush", 371, 288},
    {"cabin roof", 444, 175},
    {"cabin gable", 483, 171},
    {"log row 1", 469, 190},
    {"log row 2", 464, 200},
    {"log row 3", 459, 210},
    {"log row 4", 454, 220},
    {"log row 5", 449, 230},
    {"log row 6", 448, 240},
    {"log row 7", 448, 250},
    {"log row 8 left", 414, 260},
    {"log row 8 right", 480, 260},
    {"log row 9 left", 414, 270},
    {"log row 9 right", 480, 270},
    {"log row 10", 448, 280},
    {"log row 11", 448, 290},
    {"log end 1", 440, 190},
    {"log end 2", 430, 200},
    {"log end 3", 420, 210},
    {"log end 4", 410, 220},
    {"log end 5", 400, 230},
    {"log end 6", 398, 240},
    {"log end 7", 398, 250},
    {"log end 8", 398, 260},
    {"log end 8 right", 462, 260},
    {"log end 9", 398, 270},
    {"log end 9 right", 462, 270},
    {"log end 10", 398, 280},
    {"log end 11", 398, 290},
    {"window pane 1", 437, 259},
    {"window pane 2", 452, 259},
    {"window pane 3", 437, 270},
    {"window pane 4", 452, 270},
};

// Each barn door is split into four parts around its middle, (224,187) for the left and (271,187)
// for the right, so the points sit above, below and on both sides of it. The second lean-to window
// repeats the first 24 pixels to the right: pane 1 goes from x 356 to 380. The silo bands do not
// share a column; their points move right from x 378 to 419 going down, so the lower ones cannot
// be worked out from the upper ones.
constexpr ElementPoint kPicture05[] = {
    {"sky", 104, 140},
    {"sun", 86, 64},
    {"sun's left eye", 48, 51},
    {"sun's right eye", 71, 51},
    {"gable roof", 216, 91},
    {"barn wall", 319, 163},
    {"cupola roof", 247, 37},
    {"cupola", 256, 51},
    {"cupola window", 247, 51},
    {"hayloft door", 246, 79},
    {"hay", 253, 95},
    {"left door top", 224, 161},
    {"left door left", 209, 187},
    {"left door right", 238, 187},
    {"left door bottom", 224, 213},
    {"right door top", 271, 161},
    {"right door left", 256, 187},
    {"right door right", 285, 187},
    {"right door bottom", 271, 213},
    {"lean-to", 357, 167},
    {"lean-to window 1 pane 1", 356, 183},
    {"lean-to window 1 pane 2", 364, 183},
    {"lean-to window 1 pane 3", 356, 194},
    {"lean-to window 1 pane 4", 364, 194},
    {"lean-to window 2 pane 1", 380, 183},
    {"lean-to window 2 pane 2", 388, 183},
    {"lean-to window 2 pane 3", 380, 194},
    {"lean-to window 2 pane 4", 388, 194},
    {"silo dome", 380, 72},
    {"silo band 1", 378, 94},
    {"silo band 2", 378, 119},
    {"silo band 3", 393, 148},
    {"silo band 4", 419, 181},
    {"silo band 5", 419, 211},
    {"hill behind left", 82, 197},
    {"hill behind right", 480, 220},
    {"hill left 1", 38, 236},
    {"hill left 2", 145, 278},
    {"hill left 3", 27, 285},
    {"hill right 1", 334, 243},
    {"hill right 2", 420, 277},
    {"path", 247, 261},
};

// Many left and right parts mirror about x = 260: the cheeks at 196 and 324, the ears at 155 and
// 365, the toe caps at 208 and 312. The eyes and nose do not follow that axis. Tooth n is at x =
// 215 + 18(n - 1), but the floor boards are spaced unevenly, mostly 18 or 19 pixels apart and
// wider at both ends, so their points are written out one by one. The gaps inside the arms and
// between the legs have their own points because they are closed off from the outer background.
constexpr ElementPoint kPicture06[] = {
    {"background", 79, 196},
    {"head", 288, 80},
    {"tuft of hair", 261, 49},
    {"left eye", 244, 58},
    {"right eye", 258, 58},
    {"nose", 253, 70},
    {"left cheek", 196, 80},
    {"right cheek", 324, 80},
    {"left eye rim", 240, 58},
    {"right eye rim", 262, 58},
    {"left ear", 155, 96},
    {"right ear", 365, 96},
    {"left ear hole", 153, 104},
    {"right ear hole", 367, 104},
    {"mouth", 254, 132},
    {"tooth 1", 215, 106},
    {"tooth 2", 233, 106},
    {"tooth 3", 251, 106},
    {"tooth 4", 269, 106},
    {"tooth 5", 287, 106},
    {"tooth 6", 305, 106},
    {"tongue", 260, 121},
    {"bow tie left", 238, 162},
    {"bow tie right", 282, 162},
    {"bow tie knot", 260, 162},
    {"collar", 258, 156},
    {"shirt and belly", 292, 192},
    {"button 1", 260, 180},
    {"button 2", 260, 192},
    {"button 3", 260, 204},
    {"pocket", 232, 192},
    {"pocket button", 232, 186},
    {"left arm", 160, 185},
    {"gap inside the left arm", 191, 187},
    {"left sleeve", 192, 173},
    {"right arm", 360, 185},
    {"gap inside the right arm", 328, 187},
    {"right sleeve", 328, 174},
    {"left hand", 197, 206},
    {"right hand", 323, 206},
    {"belt 1", 226, 220},
    {"belt 2", 240, 220},
    {"belt 3", 279, 220},
    {"belt 4", 294, 220},
    {"buckle", 260, 213},
    {"buckle middle", 257, 220},
    {"waistband", 245, 230},
    {"left trouser leg", 245, 250},
    {"right trouser leg", 276, 245},
    {"between the legs", 260, 244},
    {"left shoe", 249, 272},
    {"right shoe", 271, 272},
    {"left toe cap", 208, 276},
    {"right toe cap", 312, 276},
    {"floor board 1", 26, 290},
    {"floor board 2", 47, 290},
    {"floor board 3", 66, 290},
    {"floor board 4", 85, 290},
    {"floor board 5", 103, 290},
    {"floor board 6", 122, 290},
    {"floor board 7", 141, 290},
    {"floor board 8", 159, 290},
    {"floor board 9", 178, 290},
    {"floor board 10", 197, 290},
    {"floor board 11", 215, 290},
    {"floor board 12", 234, 290},
    {"floor board 13", 253, 290},
    {"floor board 14", 272, 290},
    {"floor board 15", 290, 290},
    {"floor board 16", 309, 290},
    {"floor board 17", 328, 290},
    {"floor board 18", 346, 290},
    {"floor board 19", 365, 290},
    {"floor board 20", 384, 290},
    {"floor board 21", 402, 290},
    {"floor board 22", 421, 290},
    {"floor board 23", 440, 290},
    {"floor board 24", 459, 290},
    {"floor board 25", 482, 290},
};

// The sea has two entries because the part behind the cottage is a region of its own, which the
// point at (326,142) does not cover. The cottage windows mirror about the door: 47 and 109 are
// both 31 pixels from x 78. The castle's right tower and right flag are each 78 pixels to the
// right of the left ones, at the same height.
constexpr ElementPoint kPicture07[] = {
    {"sky", 328, 70},
    {"sun", 215, 64},
    {"sea", 326, 142},
    {"sea behind the cottage", 23, 121},
    {"point", 458, 145},
    {"sand", 52, 257},
    {"cottage roof", 77, 121},
    {"cottage walls", 78, 144},
    {"cottage left window", 47, 154},
    {"cottage right window", 109, 154},
    {"cottage door", 78, 164},
    {"lighthouse dome", 450, 40},
    {"lighthouse lantern", 446, 46},
    {"lighthouse lamp", 450, 50},
    {"lighthouse band 1", 450, 64},
    {"lighthouse band 2", 450, 80},
    {"lighthouse band 3", 461, 96},
    {"lighthouse door", 450, 98},
    {"flag on the point", 414, 65},
    {"child's hair", 94, 209},
    {"child's face", 118, 209},
    {"child's body", 123, 245},
    {"child's arm", 171, 242},
    {"child's legs", 129, 272},
    {"child's foot", 181, 273},
    {"castle left tower", 211, 256},
    {"castle right tower", 289, 256},
    {"castle keep", 237, 259},
    {"castle gate", 250, 280},
    {"castle left flag", 213, 201},
    {"castle right flag", 291, 201},
    {"shovel", 343, 276},
    {"pail", 418, 263},
    {"pail opening", 418, 238},
    {"pail handle", 418, 226},
};

// The building columns mirror about x = 300: columns 1 and 4 at 273 and 327, columns 2 and 3 at
// 283 and 317. The window takes the centre of row 121, so the point for the building middle stands
// 8 pixels to its left, at x 292. The airliner windows are 23 pixels apart, from x 89 to 158.
constexpr ElementPoint kPicture08[] = {
    {"sky", 455, 139},
    {"road", 267, 220},
    {"cloud 1", 246, 55},
    {"cloud 2", 86, 143},
    {"mound", 300, 167},
    {"dome", 300, 101},
    {"building column 1", 273, 128},
    {"building column 2", 283, 127},
    {"building middle", 292, 121},
    {"building column 3", 317, 127},
    {"building column 4", 327, 128},
    {"building window", 300, 121},
    {"building door", 300, 136},
    {"building flag", 304, 67},
    {"airliner fuselage", 179, 73},
    {"airliner tail fin", 41, 54},
    {"airliner wing", 95, 86},
    {"airliner engine", 136, 85},
    {"airliner cockpit window", 58, 71},
    {"airliner window 1", 89, 68},
    {"airliner window 2", 112, 68},
    {"airliner window 3", 135, 68},
    {"airliner window 4", 158, 68},
    {"helicopter cabin", 391, 82},
    {"helicopter window", 374, 77},
    {"helicopter tail boom", 414, 81},
    {"helicopter tail rotor", 472, 77},
    {"helicopter skid mount", 380, 105},
    {"helicopter rotor hub", 380, 50},
    {"trailer", 119, 214},
    {"lorry cab", 168, 224},
    {"lorry window", 175, 211},
    {"trailer wheel 1", 50, 234},
    {"trailer wheel 2", 78, 234},
    {"lorry wheel", 190, 234},
    {"van cab", 336, 268},
    {"van body", 370, 257},
    {"van window", 324, 249},
    {"van front wheel", 312, 282},
    {"van back wheel", 395, 282},
};

// The first eight elements are single shapes in two rows of four; the aeroplane, pickup and boat
// below them are built of several regions. The aeroplane windows are 16 pixels apart on row 245,
// from x 78 to 126, and the fuselage point at x 144 lies to the right of the last one so that it
// does not fall in a window.
constexpr ElementPoint kPicture09[] = {
    {"background", 190, 197},
    {"square", 65, 70},
    {"star", 167, 76},
    {"triangle", 275, 86},
    {"arrow", 402, 77},
    {"pentagon", 75, 161},
    {"half disc", 203, 143},
    {"oval", 321, 140},
    {"cross", 435, 149},
    {"aeroplane fuselage", 144, 247},
    {"aeroplane tail", 51, 229},
    {"aeroplane wing", 101, 264},
    {"aeroplane window 1", 78, 245},
    {"aeroplane window 2", 94, 245},
    {"aeroplane window 3", 110, 245},
    {"aeroplane window 4", 126, 245},
    {"pickup cab", 288, 249},
    {"pickup window", 281, 223},
    {"pickup bed", 226, 251},
    {"pickup tail light", 187, 246},
    {"pickup headlight", 330, 246},
    {"pickup bumper", 337, 259},
    {"pickup back wheel", 218, 274},
    {"pickup front wheel", 306, 274},
    {"boat left sail", 399, 236},
    {"boat right sail", 434, 239},
    {"boat hull", 420, 274},
    {"boat flag", 420, 202},
};

// The stripes of balloon 2 are those of balloon 1 moved by (229,89): stripe 1 goes from (55,115)
// to (284,204). If one balloon moves, its points have to move by the same amount. Balloon 2 has a
// single ropes entry and no basket; the basket point moved the same way would be at y 313, below
// row 298, the lowest the last test accepts as inside the canvas.
constexpr ElementPoint kPicture10[] = {
    {"sky", 78, 241},
    {"balloon 1 stripe 1", 55, 115},
    {"balloon 1 stripe 2", 79, 109},
    {"balloon 1 stripe 3", 124, 101},
    {"balloon 1 stripe 4", 191, 108},
    {"balloon 1 stripe 5", 219, 109},
    {"balloon 1 ropes left", 154, 203},
    {"balloon 1 ropes middle", 167, 203},
    {"balloon 1 ropes right", 180, 203},
    {"basket", 168, 224},
    {"basket bottom", 176, 244},
    {"balloon 2 stripe 1", 284, 204},
    {"balloon 2 stripe 2", 308, 198},
    {"balloon 2 stripe 3", 353, 190},
    {"balloon 2 stripe 4", 420, 197},
    {"balloon 2 stripe 5", 448, 198},
    {"balloon 2 ropes", 395, 288},
    {"sun", 419, 60},
    {"sun's left eye", 404, 54},
    {"sun's right eye", 432, 54},
    {"sun's left pupil", 406, 58},
    {"sun's right pupil", 434, 58},
    {"sun's nose", 419, 72},
};

// The four penguins are the same figure at steps of 100 pixels in x, with y unchanged, so part p
// of penguin n is at x(p) + 100(n - 1). The beak, for example, is at 84, 184, 284 and 384. A
// correction to one penguin's point normally applies to all four rows of that part.
constexpr ElementPoint kPicture11[] = {
    {"sky", 214, 77},
    {"sun", 73, 71},
    {"mountains", 50, 224},
    {"penguin 1 body", 125, 194},
    {"penguin 1 eye", 114, 175},
    {"penguin 1 beak", 84, 178},
    {"penguin 1 belly", 98, 226},
    {"penguin 1 back foot", 86, 266},
    {"penguin 1 front foot", 103, 274},
    {"penguin 2 body", 225, 194},
    {"penguin 2 eye", 214, 175},
    {"penguin 2 beak", 184, 178},
    {"penguin 2 belly", 198, 226},
    {"penguin 2 back foot", 186, 266},
    {"penguin 2 front foot", 203, 274},
    {"penguin 3 body", 325, 194},
    {"penguin 3 eye", 314, 175},
    {"penguin 3 beak", 284, 178},
    {"penguin 3 belly", 298, 226},
    {"penguin 3 back foot", 286, 266},
    {"penguin 3 front foot", 303, 274},
    {"penguin 4 body", 425, 194},
    {"penguin 4 eye", 414, 175},
    {"penguin 4 beak", 384, 178},
    {"penguin 4 belly", 398, 226},
    {"penguin 4 back foot", 386, 266},
    {"penguin 4 front foot", 403, 274},
};

// The eyes and the upper wing spots mirror about x = 263, so each pair adds up to 526, as with 80
// and 446. The lower wing spots add up to 529 instead, and the two upper wing points are not
// mirrored at all: (98,77) and (431,153). Do not derive a right-hand point from the left one
// without looking at the drawn picture.
constexpr ElementPoint kPicture12[] = {
    {"background", 176, 49},
    {"head", 263, 99},
    {"left eye", 249, 83},
    {"right eye", 277, 83},
    {"left pupil", 249, 87},
    {"right pupil", 277, 87},
    {"left antenna tip", 203, 38},
    {"right antenna tip", 322, 38},
    {"body 1", 263, 142},
    {"body 2", 263, 180},
    {"body 3", 263, 220},
    {"body 4", 263, 258},
    {"upper left wing", 98, 77},
    {"upper right wing", 431, 153},
    {"lower left wing", 62, 228},
    {"lower right wing", 466, 228},
    {"upper left wing round spot", 80, 115},
    {"upper left wing long spot 1", 142, 119},
    {"upper left wing long spot 2", 187, 130},
    {"upper right wing round spot", 446, 115},
    {"upper right wing long spot 1", 384, 119},
    {"upper right wing long spot 2", 339, 130},
    {"lower left wing upper spot", 144, 204},
    {"lower left wing middle spot", 144, 225},
    {"lower left wing lower spot", 144, 246},
    {"lower right wing upper spot", 385, 204},
    {"lower right wing middle spot", 385, 225},
    {"lower right wing lower spot", 385, 246},
};

// A wheel's point stands beside its hub on the same row, because the middle of the wheel belongs
// to the hub: the front wheel is at x 71 and its hub at 96. Rivet n is at x = 46 + 20n, from 66 to
// 186. The spaces between the rails are only sampled, at the first, the eighth and the last.
constexpr ElementPoint kPicture13[] = {
    {"background", 403, 82},
    {"funnel", 90, 73},
    {"dome", 140, 124},
    {"headlamp housing", 64, 124},
    {"headlamp lens", 55, 124},
    {"boiler", 123, 157},
    {"rivet 1", 66, 184},
    {"rivet 2", 86, 184},
    {"rivet 3", 106, 184},
    {"rivet 4", 126, 184},
    {"rivet 5", 146, 184},
    {"rivet 6", 166, 184},
    {"rivet 7", 186, 184},
    {"cab", 248, 152},
    {"cab window", 247, 106},
    {"cab roof", 247, 66},
    {"footplate", 154, 214},
    {"driving wheel", 273, 226},
    {"driving wheel hub", 233, 226},
    {"front wheel", 71, 234},
    {"front wheel hub", 96, 234},
    {"coach roof", 398, 144},
    {"coach body", 398, 204},
    {"coach left window", 355, 182},
    {"coach right window", 441, 182},
    {"coach left wheel", 333, 249},
    {"coach left wheel hub", 356, 249},
    {"coach right wheel", 418, 249},
    {"coach right wheel hub", 441, 249},
    {"smoke puff", 147, 48},
    {"between the rails, first", 30, 285},
    {"between the rails, eighth", 275, 285},
    {"between the rails, last", 480, 285},
    {"below the track", 250, 294},
};

// Hearts and ovals alternate down four columns. The columns near x 93 and 304 read heart, oval,
// heart; those near 205 and 421 read oval, heart, oval. The middle heights are close, 167 and 164,
// but the outer ones differ: 102 and 235 against 83 and 239.
constexpr ElementPoint kPicture14[] = {
    {"background", 372, 268},
    {"heart 1", 93, 102},
    {"heart 2", 93, 235},
    {"heart 3", 304, 102},
    {"heart 4", 304, 235},
    {"heart 5", 205, 164},
    {"heart 6", 421, 164},
    {"oval 1", 91, 167},
    {"oval 2", 303, 167},
    {"oval 3", 204, 83},
    {"oval 4", 204, 239},
    {"oval 5", 421, 83},
    {"oval 6", 421, 239},
};

// Three rings around each corner disc, then bands running from the top edge to the
// bottom edge around the four-pointed shape in the middle.
constexpr ElementPoint kPicture15[] = {
    {"top left disc", 55, 61},
    {"top left ring 1", 98, 61},
    {"top left ring 2", 129, 61},
    {"top left ring 3", 159, 61},
    {"top right disc", 456, 61},
    {"top right ring 1", 413, 61},
    {"top right ring 2", 382, 61},
    {"top right ring 3", 352, 61},
    {"bottom left disc", 55, 266},
    {"bottom left ring 1", 98, 266},
    {"bottom left ring 2", 129, 266},
    {"bottom left ring 3", 159, 266},
    {"bottom right disc", 456, 266},
    {"bottom right ring 1", 413, 266},
    {"bottom right ring 2", 382, 266},
    {"bottom right ring 3", 352, 266},
    {"left band", 91, 163},
    {"inner left band", 219, 69},
    {"middle band", 255, 86},
    {"inner right band", 292, 69},
    {"right band", 420, 163},
    {"four-pointed shape", 255, 163},
};

// Each row ties a picture number to its array. Nothing but this table links the two, so a wrong
// number would have one picture's points checked against another picture. A new picture needs both
// an array above and a row here; without the row its points are never handed out.
constexpr PictureRegions kSet2Regions[] = {
    {1, kPicture01},  {2, kPicture02},  {3, kPicture03},  {4, kPicture04},  {5, kPicture05},
    {6, kPicture06},  {7, kPicture07},  {8, kPicture08},  {9, kPicture09},  {10, kPicture10},
    {11, kPicture11}, {12, kPicture12}, {13, kPicture13}, {14, kPicture14}, {15, kPicture15},
};

}  // namespace

// Defined between two unnamed namespaces so that it has external linkage and the shared region
// test in another source file can call it, while the tables stay private to this one. The span
// views a constexpr array with static storage, so it stays valid for the whole run and can be used
// even while tests are being registered.
std::span<const PictureRegions> Set2RegionPoints() { return kSet2Regions; }

namespace {

// The vent string "r200d4l200..." has no colour command; the colour-7 Point before it
// sets the drawing colour, so the vents are 7 whatever colour an earlier string left.
TEST(PictureSet2Regions, Picture2VentsAreColour7AfterAnotherDrawingColour) {
  DrawSurface s;
  // The canvas is cleared before the colours are set, so the state prepared below is the last
  // thing that happens before the picture is drawn.
  ClearCanvas(s);
  // Leaves 12 behind as the drawing colour, as an earlier string would. The string draws nothing
  // itself, so any pixel of colour 12 found later comes from the picture.
  RunDrawCommands(s, "c12");
  // Without this the test could pass for the wrong reason: if the string did not set the colour,
  // there would be no stale 12 to detect. ASSERT ends the test here, since the checks below would
  // mean nothing.
  ASSERT_EQ(s.drawing_colour, 12);
  // The foreground is set to 12 as well, so that neither the drawing colour nor the foreground can
  // supply the expected 7. It has to come from the colour given to the Point in the picture.
  s.SetForegroundColour(12);
  DrawPicture(s, "set2", 2);
  // Nine vent lines at y 220, 224, ..., 252 from x 100 to 300; only the string draws
  // their inner pixels.
  int wrong = 0;
  for (int line = 0; line < 9; ++line) {
    const int y = 220 + 4 * line;
    // The end columns 100 and 300 are left out because other drawing may set them; that leaves 199
    // pixels a line which show the string's own colour.
    for (int x = 101; x <= 299; ++x) {
      // The && evaluates wrong++ only for a wrong pixel, so the counter holds the number of wrong
      // pixels so far. The first three are reported and the rest only counted, which keeps a
      // wholly miscoloured vent from printing hundreds of failures.
      if (s.GetPixel(x, y) != 7 && wrong++ < 3) {
        // The int{} makes the colour print as a number; a std::uint8_t would be streamed as a
        // character.
        ADD_FAILURE() << "vent pixel (" << x << "," << y << ") is " << int{s.GetPixel(x, y)};
      }
    }
  }
  // Counts over the whole page, not just the vents, so a leak of the old colour anywhere in the
  // picture is caught. It works only while picture 2 does not use 12 itself; if it ever does, the
  // test needs another colour here and in the setup above.
  int twelve = 0;
  for (std::uint8_t c : s.page(0)) twelve += c == 12;
  EXPECT_EQ(twelve, 0) << "pixels in the colour left before the picture";
}

// Picture 4 places the pen with Points in the foreground colour; the string after each
// starts with "C7" and a drawing move over the point, so no foreground pixel is left.
TEST(PictureSet2Regions, Picture4PenPlacingPointsLeaveNoForegroundPixel) {
  DrawSurface s;
  ClearCanvas(s);
  // Set after the canvas is cleared and before the picture, so that Points without a colour take
  // 13. The colour must be one that picture 4 does not draw with, or the count below could not be
  // zero.
  s.SetForegroundColour(13);
  DrawPicture(s, "set2", 4);
  int magenta = 0;
  // The comparison yields 0 or 1, so the sum is the number of pixels still in colour 13.
  for (std::uint8_t c : s.page(0)) magenta += c == 13;
  EXPECT_EQ(magenta, 0);
  int placing = 0;
  // The count above shows that no 13 is left; this walk over the picture's own operations also
  // shows what replaced it at each placing point.
  for (const PictureOp& op : PictureOps("set2", 4)) {
    // Only Points with the colour left out fall back to the foreground. Points that name a colour
    // are skipped, since they need not end up as 7.
    if (op.kind != OpKind::kPoint || op.colour != kOmitted) continue;
    ++placing;
    // Reads the surface after the whole picture is drawn, so it checks the final colour: the test
    // also fails if a later operation paints over the point in some colour other than 7.
    EXPECT_EQ(s.GetPixel(op.at.x, op.at.y), 7)
        << "pen-placing Point (" << op.at.x << "," << op.at.y << ")";
  }
  // Guards the loop, which would pass without checking anything if no operation matched the
  // filter.
  EXPECT_GT(placing, 0) << "picture 4 has no pen-placing Points";
}

// Drawn on an empty surface (no canvas frame, so every lit pixel is the picture's),
// picture 15's arcs stay within x 14..499, y 28..298, with one exception: the
// radius-60 arc at (55,61) from 3.95 to 0.85 sets (13,92) by the circle rules. That
// pixel lies on the frame's own colour-7 inner line, so on the canvas it changes
// nothing.
TEST(PictureSet2Regions, Picture15ArcsEndInsideTheCanvas) {
  // ClearCanvas is left out on purpose: it would draw the frame, whose pixels would count as lit.
  // The scan relies on a new surface being all 0.
  DrawSurface s;
  DrawPicture(s, "set2", 15);
  int lit = 0;
  std::string outside;
  // Covers the full screen rather than the canvas, since the pixels looked for are those outside
  // it.
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (s.GetPixel(x, y) == 0) continue;
      // Counted before the bounds are checked, so it includes pixels inside and outside alike.
      ++lit;
      // Both ends are inclusive: x 14 and 499 are inside, 13 and 500 are not.
      const bool inside = x >= 14 && x <= 499 && y >= 28 && y <= 298;
      // Excuses exactly one pixel; a neighbour such as (13,91) would still be reported.
      if (!inside && !(x == 13 && y == 92)) {
        // Collecting the stray pixels in one string lets a single failure list them all with their
        // coordinates.
        outside += "(" + std::to_string(x) + "," + std::to_string(y) + ") ";
      }
    }
  }
  // An empty picture would have no stray pixels either, so this makes sure something was drawn.
  EXPECT_GT(lit, 0);
  EXPECT_EQ(outside, "");
  // Requires the excused pixel to be really set, and in colour 7. If the arc ever stops reaching
  // it, this fails and shows that the exception above is no longer needed.
  EXPECT_EQ(s.GetPixel(13, 92), 7);

  // A second surface is needed because the picture has already set (13,92) on the first. This one
  // holds the frame alone, so a 7 here proves that the arc's stray pixel repeats a colour the
  // canvas already has at that place.
  DrawSurface framed;
  ClearCanvas(framed);
  EXPECT_EQ(framed.GetPixel(13, 92), 7) << "the frame's inner line";
}

}  // namespace
}  // namespace chromalo
