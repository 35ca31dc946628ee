// The browser command codes of keys and key combinations.
#include "ui/lists/brow_tasten.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs a table of shift states and keys through BrowTasteZuBefehl and compares the command each
// one yields, where 0 means that the combination has no command.
TEST(BrowTasten, CommandOfEveryKindOfKey) {
    struct Fall {
        TShiftState shift;
        Word key, befehl;
    } faelle[] = {
        {ssCtrl, 'A', 183},  {ssAlt, 'A', 0},        {ssCtrl, 'Z', 185},    {ssCtrl, 'C', 0},
        {ssCtrl, 'Q', 199},  {ssCtrl, VK_F1, 169},   {ssCtrl, VK_F10, 178}, {ssCtrl, VK_F11, 0},
        {ssShift, VK_F4, 140}, {ssShift, VK_F1, 141}, {ssShift, VK_F2, 0},   {ssShift, 'A', 0},
        {ssCtrl | ssShift, VK_F4, 0}, {ssCtrl | ssAlt, 'A', 0}, {ssLeft, VK_RETURN, 0},
        {0, 'C', 0},         {0, 'D', 1003},         {0, 'I', 1008},        {0, 'J', 0},
        {0, 'K', 1010},      {0, 'W', 1022},         {0, 'X', 0},           {0, 'Z', 1025},
        {0, 'A', 1001},      {0, VK_F1, 0},          {0, VK_F2, 150},       {0, VK_F10, 158},
        {0, VK_TAB, 179},    {0, VK_RETURN, 3},      {0, VK_ESCAPE, 4},     {0, VK_UP, 12},
        {0, VK_NEXT, 15},    {0, VK_INSERT, 187},    {0, VK_DELETE, 188},   {0, VK_ADD, 197},
        {0, VK_SUBTRACT, 198}, {0, VK_LEFT, 0},      {ssCtrl, VK_RIGHT, 0}, {ssShift, VK_LEFT, 0},
        {0, VK_HOME, 0},     {0, '5', 0},
    };
    for (const Fall& f : faelle) {
        // The start value is no expected command, so a call that leaves the variable untouched
        // fails even where 0 is expected.
        Word befehl = 4711;
        BrowTasteZuBefehl(befehl, f.shift, f.key);
        EXPECT_EQ(befehl, f.befehl) << "shift " << f.shift << " key " << f.key;
    }
}

}  // namespace
