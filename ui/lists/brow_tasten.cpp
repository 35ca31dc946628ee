/*
 * Maps a key press to a numeric command code in two steps: the shift state picks a branch, then
 * the key selects a fixed code, a table entry or an offset within a run of function keys. No state
 * is kept, and the result starts at 0, so an unmatched key or combination leaves it there.
 */
#include "ui/lists/brow_tasten.h"

namespace {

// Ctrl with a letter A..Z (0: none).
constexpr Word kCtrlBuchstabe[26] = {
    183, 182, 0,   184, 149, 189, 145, 143, 180, 0,   193, 181, 191,  // A..M
    146, 147, 194, 199, 190, 195, 148, 196, 142, 192, 0,   0,   185,  // N..Z
};
// A letter alone: A, B 1001, 1002; D..I 1003..1008; K..W 1010..1022; Z 1025.
constexpr Word kBuchstabe[26] = {
    1001, 1002, 0,    1003, 1004, 1005, 1006, 1007, 1008, 0,    1010, 1011, 1012,  // A..M
    1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 0,    0,    1025,  // N..Z
};

bool Buchstabe(Word Key) { return Key >= 'A' && Key <= 'Z'; }

}  // namespace

void BrowTasteZuBefehl(Word& Befehl, TShiftState Shift, Word Key) {
    Befehl = 0;
    if (Shift == ssShift) {
        if (Key == VK_F1) Befehl = 141;
        if (Key == VK_F4) Befehl = 140;
    } else if (Shift == ssCtrl) {
        // Letters index the table from 'A', so Ctrl+D reads entry 3, which is 184; function keys
        // count up from 169, so Ctrl+F3 gives 171.
        if (Buchstabe(Key))
            Befehl = kCtrlBuchstabe[Key - 'A'];
        else if (Key >= VK_F1 && Key <= VK_F10)
            Befehl = static_cast<Word>(169 + (Key - VK_F1));
    } else if (Shift == 0) {
        switch (Key) {
        case VK_TAB: Befehl = 179; break;
        case VK_RETURN: Befehl = 3; break;
        case VK_ESCAPE: Befehl = 4; break;
        case VK_UP: Befehl = 12; break;
        case VK_DOWN: Befehl = 13; break;
        case VK_PRIOR: Befehl = 14; break;
        case VK_NEXT: Befehl = 15; break;
        case VK_INSERT: Befehl = 187; break;
        case VK_DELETE: Befehl = 188; break;
        case VK_ADD: Befehl = 197; break;
        case VK_SUBTRACT: Befehl = 198; break;
        default:
            // The run starts at F2: F2 gives 150 and F10 gives 158, while F1 without a modifier
            // stays 0.
            if (Key >= VK_F2 && Key <= VK_F10)
                Befehl = static_cast<Word>(150 + (Key - VK_F2));
            else if (Buchstabe(Key))
                Befehl = kBuchstabe[Key - 'A'];
        }
    }
    // Alt alone and every other combination: no command.
}
