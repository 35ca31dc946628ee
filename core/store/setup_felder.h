// Field positions of the stored settings records (packed, little-endian byte images).
// Kept by hand from the record layouts (no generator is part of the tree): every byte of a record
// belongs to exactly one field, and the `alle` lists name each field with its position and width.
// core/tests/test_store_records.cpp checks it: the lists tile the records without gaps
// (FieldsTileTheRecordsWithoutGaps) and chosen fields lie at their stored offsets
// (FieldsLieAtTheirStoredOffsets). A changed field is changed in its constant and in its list entry.
#pragma once

#include "core/store/setup_feldtypen.h"

// Record TSetupKv (3530 bytes).
namespace SetupKvFeld {
// The first number in a descriptor is a byte distance from the start of the record image, counted
// from zero. The names dele, autore, dummy and alle exist in both namespaces of this header, so
// code that works on both records has to qualify them: with two using directives in one scope, a
// plain dele is ambiguous and does not compile.
inline constexpr FInt dele{0};
inline constexpr FInt autore{4};
// In a string field the second number is the capacity in characters, not the stored width. The
// stored width is one byte more: 255 characters take 256 bytes, so the field runs from 8 to 263
// and spr follows at 264. Anyone who derives the next position from the capacity alone lands one
// byte too early.
inline constexpr FStr ZuvuzevDateiN{8, 255};
inline constexpr FByte spr{264};
inline constexpr FBool meMaximized{265};
// The four window values lie in the order left, top, height, width, two bytes each: 266, 268, 270,
// 272. Height comes before width, so a block copy into a structure ordered left, top, width,
// height would swap the two sizes without an error. The lex and dxalarm groups share this order,
// the topalarm and HauptWin groups do not.
inline constexpr FSmallInt meLeft{266};
inline constexpr FSmallInt meTop{268};
inline constexpr FSmallInt meHeight{270};
inline constexpr FSmallInt meWidth{272};
inline constexpr FBool meGitter{274};
inline constexpr FBool meLineal{275};
inline constexpr FBool meFadenkreuz{276};
inline constexpr FBool meSZeile{277};
// Eight bytes starting at 278, which leaves a remainder of 6 when divided by 8. The packed image
// gives no alignment, so the value has to be copied out bytewise; reading it through a double
// pointer into the buffer would be a misaligned access, which C++ leaves undefined. The same holds
// for most integers in these records, for example HGColor at 703.
inline constexpr FDouble meGitterW{278};
inline constexpr FBool meEFenster{286};
inline constexpr FBool meGitterA{287};
// For a block the second number is the plain length, with no extra byte as in a string: 288 + 50 =
// 338, where meAusrLinks starts. The block holds the positions behind it in place, so shortening
// or dropping it would move the meaning of each later byte of the record.
inline constexpr FBlock reserved_288{288, 50};
// Three horizontal and three vertical alignment flags, one byte each from 338 to 343. They are
// independent bytes, so the layout does not stop two flags of the same direction from being set
// together; code that writes one of them has to clear its partners itself if just one is to hold.
inline constexpr FBool meAusrLinks{338};
inline constexpr FBool meAusrHZentriert{339};
inline constexpr FBool meAusrRechts{340};
inline constexpr FBool meAusrOben{341};
inline constexpr FBool meAusrVZentriert{342};
inline constexpr FBool meAusrUnten{343};
// A capacity of 100 gives 101 stored bytes, 344 to 444, and so HGName begins at the odd position
// 445. HGName then takes 256 bytes and ends just before HGNoStretch at 701. A longer printer name
// has to be cut before it is written, since there is no slack between the two strings.
inline constexpr FStr druckername{344, 100};
inline constexpr FStr HGName{445, 255};
inline constexpr FBool HGNoStretch{701};
inline constexpr FBool HGBenutzer{702};
// Five four-byte colours follow each other at 703, 707, 711, 715 and 719, and the next field
// starts at 723. The list colour numbered 2 is in this run, while number 1 lies far behind at 3505
// under the spelling Listencolor1. A loop or block copy over this run therefore misses one of the
// two.
inline constexpr FInt HGColor{703};
inline constexpr FInt SchriftColor{707};
inline constexpr FInt UeberschriftColor{711};
inline constexpr FInt ListenColor2{715};
inline constexpr FInt ListenSchriftColor{719};
// An array descriptor holds position, element count and stride. Nine elements of 7 bytes make 63
// bytes, so the array ends before 786, where ProjectNr starts. Counted from zero, element i begins
// at 723 + 7 * i, the last one at 779. An array of the same shape, CallSuffixe2, is stored in the
// other record at 34441.
inline constexpr FArr<FCallSuffix> CallSuffixe{723, 9, 7};
inline constexpr FInt ProjectNr{786};
// This single byte makes the colour tables behind it start at the odd position 791. Widening it to
// a two-byte type would shift three tables of 320 bytes and the rest of the record.
inline constexpr FByte GrossKlein{790};
// In a two-dimensional array both numbers after the position are element counts; the second is not
// a stride as in the one-dimensional form. 4 * 20 integers of 4 bytes make 320 bytes, so 791 + 320
// = 1111 is the start of the next table. Read as a stride, the 20 would give just 80 bytes.
inline constexpr FArr2<FInt> farbenpol1{791, 4, 20};
// Holds a first dimension of 4; farbenphysBasis2 in the other record has 6 with the same 20 values
// each. Together that is 10, which is also the first dimension of farbenphysZusatz at 40510. Code
// that wants the whole set needs both record images and has to switch record, position and index
// base after the fourth row.
inline constexpr FArr2<FInt> farbenphysBasis1{1111, 4, 20};
// These three indexes take four bytes each, while their counterparts ending in Nacht and Kontrast
// in the other record, from 39769 on, are single bytes. A shared accessor for the three variants
// must therefore choose the width by variant: four bytes read at 39769 would mix in the three
// indexes that follow.
inline constexpr FInt farbenindexpolbunt{1431};
inline constexpr FInt farbenindexphysbunt{1435};
inline constexpr FInt farbenindexdlbunt{1439};
// The third colour table is not in step with the first two. Going on by 320 bytes from 791 gives
// 1111 and then 1431, but 1431 holds farbenindexpolbunt; the 12 bytes of the three indexes come
// first and the table starts at 1443. It ends at 1443 + 320 = 1763.
inline constexpr FArr2<FInt> farbendl1{1443, 4, 20};
inline constexpr FInt qvpgroesse{1763};
inline constexpr FInt qvppgroesse{1767};
inline constexpr FInt qvpdgroesse{1771};
inline constexpr FBool nflaggenindxccliste{1775};
// Room for six characters, 7 bytes in all, from 1776 to 1782. A longer locator does not fit: the
// eighth byte is already nMitSchatten at 1783, so text has to be cut to the capacity before it is
// stored.
inline constexpr FStr eiglocator{1776, 6};
inline constexpr FBool nMitSchatten{1783};
// Eleven one-byte flags run from 1784 to 1794. The flag startklflaggen is not part of that run
// although its name begins alike: the four bytes of UTCDiff at 1795 come first and put it at 1799.
// Copying sixteen bytes from here as flags would therefore also take the time difference with it.
inline constexpr FBool startdl{1784};
inline constexpr FBool startprefix{1785};
inline constexpr FBool startorte{1786};
inline constexpr FBool startgrad{1787};
inline constexpr FBool startloc{1788};
inline constexpr FBool startitu{1789};
inline constexpr FBool startcq{1790};
inline constexpr FBool startlh{1791};
inline constexpr FBool startphys{1792};
inline constexpr FBool startpol{1793};
inline constexpr FBool startstart{1794};
inline constexpr FInt UTCDiff{1795};
inline constexpr FBool startklflaggen{1799};
// 255 characters, the largest capacity used for strings in this header, so 1800 + 256 = 2056. The
// other path fields of this record, TessaroPfad, AutobackupPfad and OrbellePfad, hold 200, so a
// path that fits here can be too long for them.
inline constexpr FStr callbookpfad{1800, 255};
inline constexpr FStr LabelName{2056, 30};
inline constexpr FBool Uebersichtimmer{2087};
// From here to 2740 the record is a chain of strings without padding, each as wide as its capacity
// plus one. The call sign takes 15 bytes (2088 to 2102), the name 51 (2103 to 2153), and so on.
// One character too many in a field overwrites the first byte of its neighbour. VVName and VYLOM,
// named in the same style, are stored in the other record at 35469 and 35490.
inline constexpr FStr VRufzeichen{2088, 14};
inline constexpr FStr VNName{2103, 50};
inline constexpr FStr VStrasse{2154, 50};
inline constexpr FStr VOrt{2205, 50};
inline constexpr FStr VLand{2256, 50};
inline constexpr FStr VDOK{2307, 10};
// Six characters in 7 bytes, the same shape as eiglocator at 1776. They are two separate stored
// values, so writing one leaves the other as it was.
inline constexpr FStr VLocator_alt{2318, 6};
inline constexpr FStr VWAZ{2325, 2};
inline constexpr FStr VITU{2328, 2};
inline constexpr FStr VEMail{2331, 50};
inline constexpr FStr Vwww{2382, 100};
inline constexpr FStr VQSLManager{2483, 14};
// Four strings of equal shape, 15 bytes apart: 2498, 2513, 2528, 2543. They are single constants
// and not an array descriptor, so a loop has to list the constants or calculate 2498 + 15 * i with
// i from 0 to 3; i = 4 would already be VMitglied1 at 2558.
inline constexpr FStr VExCall1{2498, 14};
inline constexpr FStr VExCall2{2513, 14};
inline constexpr FStr VExCall3{2528, 14};
inline constexpr FStr VExCall4{2543, 14};
// Five strings with a distance of 21 bytes, 2558 + 5 * 21 = 2663, where the first VStation string
// starts. The distance changes there to 26, so one common stride cannot cover both families.
inline constexpr FStr VMitglied1{2558, 20};
inline constexpr FStr VMitglied2{2579, 20};
inline constexpr FStr VMitglied3{2600, 20};
inline constexpr FStr VMitglied4{2621, 20};
inline constexpr FStr VMitglied5{2642, 20};
// Three strings of 25 characters, 26 bytes each: 2663, 2689, 2715. The run ends at 2741, which is
// again an odd position, and the colour stored there is read from unaligned bytes.
inline constexpr FStr VStation1{2663, 25};
inline constexpr FStr VStation2{2689, 25};
inline constexpr FStr VStation3{2715, 25};
// The trailing underscore is part of the name and tells this colour from DesktopColorKV5 at 3519.
// Both are four-byte values in the same record, so picking the wrong constant compiles and returns
// a plausible colour; the full name has to be checked when either is used.
inline constexpr FInt DesktopColor_{2741};
inline constexpr FInt MenueColor{2745};
inline constexpr FBool nAnimFlagge{2749};
inline constexpr FBool nAnimPos{2750};
inline constexpr FBool cwton{2751};
inline constexpr FByte AnzNachkomma{2752};
// 200 characters and therefore 201 bytes: 2753 + 201 = 2954 for the next path, and 2954 + 201 =
// 3155 for the flag behind it. OrbellePfad has the same capacity but stands apart at 3198, and so
// does its flag nutzeorbelle at 3399.
inline constexpr FStr TessaroPfad{2753, 200};
inline constexpr FStr AutobackupPfad{2954, 200};
// A second backup switch, nautobackup_neu, is stored in the other record at 35702, and its name
// carries a leading n. The two bytes are not coupled by the layout, so a change to one has no
// effect on the other, and a value must not be copied across before its sense has been checked.
inline constexpr FBool autobackup_alt{3155};
inline constexpr FBool nutzetessaro{3156};
// Seven flags whose names end in unten, from 3157 to 3163. They do not mirror the run at 1784 one
// to one, because orte, itu and cq have no partner here: the distance is 1372 for prefix, 1371 for
// grad and loc, and 1369 from lh on. Map them by name, not by a fixed distance. Three more flags
// with this ending are at 3476.
inline constexpr FBool startprefixunten{3157};
inline constexpr FBool startgradunten{3158};
inline constexpr FBool startlocunten{3159};
inline constexpr FBool startlhunten{3160};
inline constexpr FBool startphysunten{3161};
inline constexpr FBool startpolunten{3162};
inline constexpr FBool startstartunten{3163};
// Four flags ending in mitte, 3164 to 3167. The first three repeat phys, pol and start from the
// run before, seven minus four, that is three bytes further on; the fourth, grayline, has no
// partner there. The related startgrayline is stored at 3524.
inline constexpr FBool startphysmitte{3164};
inline constexpr FBool startpolmitte{3165};
inline constexpr FBool startstartmitte{3166};
inline constexpr FBool startgraylinemitte{3167};
inline constexpr FBool _merken{3168};
inline constexpr FBool _fragemerken{3169};
inline constexpr FBool _NMenueAnimation{3170};
inline constexpr FStr SWLNr{3171, 20};
// Four bytes at 3192, directly behind the 21 bytes of SWLNr. Its counterpart UTCDiff lies at 1795,
// so the two differences have to be read and written one by one.
inline constexpr FInt LocalDiff{3192};
inline constexpr FBool nFrageAutobackup{3196};
inline constexpr FBool nstartortealle{3197};
inline constexpr FStr OrbellePfad{3198, 200};
inline constexpr FBool nutzeorbelle{3399};
inline constexpr FStr EigCallContestfreeware{3400, 14};
// One byte holds no more than 256 different values. StartBildnrNeu in the other record at 38766 is
// two bytes wide, so a picture number of 300 fits there but would be cut here to 44 (300 - 256).
// Code that passes a number from one to the other has to check the range first.
inline constexpr FByte StartBildnralt{3415};
inline constexpr FInt StartBilddatum{3416};
inline constexpr FStr LastSat{3420, 30};
// Same order as the me window, left, top, height, width, but with four bytes per value: 3451,
// 3455, 3459, 3463. The state follows as one byte at 3467. A helper written for the two-byte
// values at 266 would read the lower half of left and then its upper half as top.
inline constexpr FInt lexleft{3451};
inline constexpr FInt lextop{3455};
inline constexpr FInt lexheight{3459};
inline constexpr FInt lexwidth{3463};
inline constexpr FByte lexstate{3467};
// Two four-byte counters or settings would not be told apart by their width: this field and
// FStatgearbeitet at 3472 have the same type, so exchanging the two constants goes unnoticed by
// compiler and layout list alike. The confirmed value comes first, the worked one second.
inline constexpr FInt FStatBestaetigt{3468};
inline constexpr FInt FStatgearbeitet{3472};
// The last three flags ending in unten, 3476 to 3478, stand 312 bytes behind the last of the
// earlier seven (3163). Code that resets or copies this family has to touch both places.
inline constexpr FBool startrectangularunten{3476};
inline constexpr FBool startglobusunten{3477};
inline constexpr FBool startazimutalunten{3478};
// The colour takes 3479 to 3482 and a one-byte companion follows at 3483. The two are separate
// fields, so storing the colour does not touch the companion; code that changes the colour has to
// decide about that byte as well.
inline constexpr FInt FarbeHintergrundGlobus{3479};
inline constexpr FByte FarbeHintergrundGlobusDa{3483};
inline constexpr FBool ZeigeLBName{3484};
inline constexpr FBool nAnpassungMonitor{3485};
inline constexpr FBool nZeigeGlossan{3486};
// Here top comes before left, and state lies between position and size: 3487, 3489, 3491, 3493,
// 3495. The positions and the sizes also differ in type, though both kinds take two bytes. Width
// alone therefore cannot reveal a mix-up of the two types, so compare the type as well when this
// group is changed. Positions for the maximised window are at 39188 in the other record.
inline constexpr FSmallInt HauptWinTopNormal{3487};
inline constexpr FSmallInt HauptWinLeftNormal{3489};
inline constexpr FWord HauptWinState{3491};
inline constexpr FWord HauptWinWidth{3493};
inline constexpr FWord HauptWinHeight{3495};
inline constexpr FBool GlobusAnimieren{3497};
// A single character, not a string, so there is no extra byte: 3498 + 1 = 3499. The related
// characters are scattered: LastQSLsentDruck at 3501, QSLsentAutoQSL at 3502 and LastQSLsentEMail
// at 3525. StartMitEditor and EigBild lie between the first two, so the family cannot be read as
// one array of characters.
inline constexpr FChar LastQSLsentExport{3498};
inline constexpr FBool StartMitEditor{3499};
inline constexpr FByte EigBild{3500};
inline constexpr FChar LastQSLsentDruck{3501};
inline constexpr FChar QSLsentAutoQSL{3502};
inline constexpr FBool CallInQSO{3503};
inline constexpr FBool gespeichert{3504};
// Spelled with a small c, unlike ListenColor2 at 715. C++ distinguishes the two spellings, so a
// name formed by analogy, ListenColor1, does not compile. The pair also has no fixed stride: one
// list colour is at 715, the other at 3505.
inline constexpr FInt Listencolor1{3505};
// This colour and meDruckrand at 3513 carry the me prefix but lie far behind the group at 265 to
// 287. Saving or resetting that group as one byte range would leave these two at their previous
// values.
inline constexpr FInt meHGFarbe{3509};
inline constexpr FBool meDruckrand{3513};
inline constexpr FBool utcauto{3514};
// Three characters in four bytes, 3515 to 3518. The entry has the same width as a four-byte
// integer like the colour behind it, so the width by itself does not show which of the two a field
// is.
inline constexpr FStr vldk{3515, 3};
inline constexpr FInt DesktopColorKV5{3519};
// One byte with a trailing underscore, between a four-byte colour and a flag. The other record has
// further layout bytes, LayoutNr_veraltet at 2665 and LastKV6Layout at 40928, which are separate
// values and are not kept in step by anything in the layout.
inline constexpr FByte LayoutKv5_{3523};
inline constexpr FBool startgrayline{3524};
inline constexpr FChar LastQSLsentEMail{3525};
// The last four bytes: 3526 + 4 = 3530, the full record size. A small field can be taken from here
// without changing that size, if the block moves and shrinks by the same amount: a new flag at
// 3526 would leave the block at 3527 with length 3. Changing the total instead would make the
// image length differ from stored ones.
inline constexpr FBlock dummy{3526, 4};

// Every field with its position, in record order (layout checks).
inline constexpr TFeldInfo alle[] = {
    {"dele", 0, 4, false},
    {"autore", 4, 4, false},
    {"ZuvuzevDateiN", 8, 256, true},
    {"spr", 264, 1, true},
    {"meMaximized", 265, 1, false},
    {"meLeft", 266, 2, false},
    {"meTop", 268, 2, false},
    {"meHeight", 270, 2, false},
    {"meWidth", 272, 2, false},
    {"meGitter", 274, 1, false},
    {"meLineal", 275, 1, false},
    {"meFadenkreuz", 276, 1, false},
    {"meSZeile", 277, 1, false},
    {"meGitterW", 278, 8, false},
    {"meEFenster", 286, 1, false},
    {"meGitterA", 287, 1, false},
    {"reserved_288", 288, 50, true},
    {"meAusrLinks", 338, 1, false},
    {"meAusrHZentriert", 339, 1, false},
    {"meAusrRechts", 340, 1, false},
    {"meAusrOben", 341, 1, false},
    {"meAusrVZentriert", 342, 1, false},
    {"meAusrUnten", 343, 1, false},
    {"druckername", 344, 101, false},
    {"HGName", 445, 256, false},
    {"HGNoStretch", 701, 1, true},
    {"HGBenutzer", 702, 1, true},
    {"HGColor", 703, 4, false},
    {"SchriftColor", 707, 4, false},
    {"UeberschriftColor", 711, 4, false},
    {"ListenColor2", 715, 4, false},
    {"ListenSchriftColor", 719, 4, false},
    {"CallSuffixe", 723, 63, false},
    {"ProjectNr", 786, 4, false},
    {"GrossKlein", 790, 1, false},
    {"farbenpol1", 791, 320, false},
    {"farbenphysBasis1", 1111, 320, false},
    {"farbenindexpolbunt", 1431, 4, false},
    {"farbenindexphysbunt", 1435, 4, false},
    {"farbenindexdlbunt", 1439, 4, false},
    {"farbendl1", 1443, 320, false},
    {"qvpgroesse", 1763, 4, false},
    {"qvppgroesse", 1767, 4, false},
    {"qvpdgroesse", 1771, 4, false},
    {"nflaggenindxccliste", 1775, 1, false},
    {"eiglocator", 1776, 7, false},
    {"nMitSchatten", 1783, 1, false},
    {"startdl", 1784, 1, false},
    {"startprefix", 1785, 1, false},
    {"startorte", 1786, 1, false},
    {"startgrad", 1787, 1, false},
    {"startloc", 1788, 1, false},
    {"startitu", 1789, 1, true},
    {"startcq", 1790, 1, true},
    {"startlh", 1791, 1, false},
    {"startphys", 1792, 1, false},
    {"startpol", 1793, 1, false},
    {"startstart", 1794, 1, false},
    {"UTCDiff", 1795, 4, false},
    {"startklflaggen", 1799, 1, false},
    {"callbookpfad", 1800, 256, true},
    {"LabelName", 2056, 31, false},
    {"Uebersichtimmer", 2087, 1, true},
    {"VRufzeichen", 2088, 15, false},
    {"VNName", 2103, 51, false},
    {"VStrasse", 2154, 51, false},
    {"VOrt", 2205, 51, false},
    {"VLand", 2256, 51, false},
    {"VDOK", 2307, 11, false},
    {"VLocator_alt", 2318, 7, true},
    {"VWAZ", 2325, 3, false},
    {"VITU", 2328, 3, false},
    {"VEMail", 2331, 51, false},
    {"Vwww", 2382, 101, false},
    {"VQSLManager", 2483, 15, false},
    {"VExCall1", 2498, 15, false},
    {"VExCall2", 2513, 15, false},
    {"VExCall3", 2528, 15, false},
    {"VExCall4", 2543, 15, false},
    {"VMitglied1", 2558, 21, false},
    {"VMitglied2", 2579, 21, false},
    {"VMitglied3", 2600, 21, false},
    {"VMitglied4", 2621, 21, false},
    {"VMitglied5", 2642, 21, false},
    {"VStation1", 2663, 26, false},
    {"VStation2", 2689, 26, false},
    {"VStation3", 2715, 26, false},
    {"DesktopColor_", 2741, 4, false},
    {"MenueColor", 2745, 4, false},
    {"nAnimFlagge", 2749, 1, false},
    {"nAnimPos", 2750, 1, false},
    {"cwton", 2751, 1, false},
    {"AnzNachkomma", 2752, 1, false},
    {"TessaroPfad", 2753, 201, true},
    {"AutobackupPfad", 2954, 201, true},
    {"autobackup_alt", 3155, 1, false},
    {"nutzetessaro", 3156, 1, false},
    {"startprefixunten", 3157, 1, false},
    {"startgradunten", 3158, 1, false},
    {"startlocunten", 3159, 1, false},
    {"startlhunten", 3160, 1, false},
    {"startphysunten", 3161, 1, false},
    {"startpolunten", 3162, 1, false},
    {"startstartunten", 3163, 1, false},
    {"startphysmitte", 3164, 1, false},
    {"startpolmitte", 3165, 1, false},
    {"startstartmitte", 3166, 1, false},
    {"startgraylinemitte", 3167, 1, false},
    {"_merken", 3168, 1, true},
    {"_fragemerken", 3169, 1, true},
    {"_NMenueAnimation", 3170, 1, true},
    {"SWLNr", 3171, 21, false},
    {"LocalDiff", 3192, 4, false},
    {"nFrageAutobackup", 3196, 1, false},
    {"nstartortealle", 3197, 1, false},
    {"OrbellePfad", 3198, 201, true},
    {"nutzeorbelle", 3399, 1, false},
    {"EigCallContestfreeware", 3400, 15, true},
    {"StartBildnralt", 3415, 1, true},
    {"StartBilddatum", 3416, 4, false},
    {"LastSat", 3420, 31, true},
    {"lexleft", 3451, 4, false},
    {"lextop", 3455, 4, false},
    {"lexheight", 3459, 4, false},
    {"lexwidth", 3463, 4, false},
    {"lexstate", 3467, 1, false},
    {"FStatBestaetigt", 3468, 4, false},
    {"FStatgearbeitet", 3472, 4, false},
    {"startrectangularunten", 3476, 1, false},
    {"startglobusunten", 3477, 1, false},
    {"startazimutalunten", 3478, 1, false},
    {"FarbeHintergrundGlobus", 3479, 4, false},
    {"FarbeHintergrundGlobusDa", 3483, 1, false},
    {"ZeigeLBName", 3484, 1, false},
    {"nAnpassungMonitor", 3485, 1, true},
    {"nZeigeGlossan", 3486, 1, false},
    {"HauptWinTopNormal", 3487, 2, false},
    {"HauptWinLeftNormal", 3489, 2, false},
    {"HauptWinState", 3491, 2, false},
    {"HauptWinWidth", 3493, 2, false},
    {"HauptWinHeight", 3495, 2, false},
    {"GlobusAnimieren", 3497, 1, false},
    {"LastQSLsentExport", 3498, 1, false},
    {"StartMitEditor", 3499, 1, false},
    {"EigBild", 3500, 1, false},
    {"LastQSLsentDruck", 3501, 1, false},
    {"QSLsentAutoQSL", 3502, 1, false},
    {"CallInQSO", 3503, 1, false},
    {"gespeichert", 3504, 1, true},
    {"Listencolor1", 3505, 4, false},
    {"meHGFarbe", 3509, 4, false},
    {"meDruckrand", 3513, 1, false},
    {"utcauto", 3514, 1, false},
    {"vldk", 3515, 4, false},
    {"DesktopColorKV5", 3519, 4, false},
    {"LayoutKv5_", 3523, 1, false},
    {"startgrayline", 3524, 1, false},
    {"LastQSLsentEMail", 3525, 1, false},
    {"dummy", 3526, 4, true},
};
}  // namespace SetupKvFeld

// Record TSetupKvZus (50408 bytes).
namespace SetupKvZusFeld {
// Positions start again at zero for this record. The descriptor types are the same as in the first
// namespace and carry no hint of their record, so a constant used on the wrong buffer still has a
// matching type. Position 2100, for example, is the flag aktal_ldok here, but lies inside the text
// of VRufzeichen in the other record.
inline constexpr FInt dele{0};
inline constexpr FInt autore{4};
// Six raw blocks fill 8 to 1667 with lengths 200, 200, 400, 260, 200 and 400. A block descriptor
// knows position and length but no element type, so the code that interprets the bytes has to
// bring its own structure of exactly that size. The third to fifth lengths are not equal, so the
// blocks cannot be walked with one stride.
inline constexpr FBlock ClusterKleinSpalten_{8, 200};
inline constexpr FBlock ClusterGrossSpaltenVollbild{208, 200};
inline constexpr FBlock WAGSpalten_{408, 400};
inline constexpr FBlock WAGKorrSpalten_{808, 260};
inline constexpr FBlock ClusterWAGSpalten_{1068, 200};
inline constexpr FBlock XMASSpalten_{1268, 400};
// Six strings of 11 bytes, 1668 to 1733. Numbers 7 to 10 of this family are stored at 35211, so
// slot k is at 1668 + 11 * (k - 1) up to k = 6 and at 35211 + 11 * (k - 7) from then on. Slot 7 by
// the first formula would be 1734, inside the label block that follows.
inline constexpr FStr M1_1{1668, 10};
inline constexpr FStr M2_1{1679, 10};
inline constexpr FStr M3_1{1690, 10};
inline constexpr FStr M4_1{1701, 10};
inline constexpr FStr M5_1{1712, 10};
inline constexpr FStr M6_1{1723, 10};
// The two Spalten blocks come first and the two Indexe blocks after them, so the parts for one
// side are not neighbours. Left has 1734 and 1942, a distance of 208; right has 1838 and 1994, a
// distance of 156. The lengths differ too, 104 against 52 bytes, so buffers for the two kinds
// cannot be exchanged.
inline constexpr FBlock LabelLinksSpalten_{1734, 104};
inline constexpr FBlock LabelRechtsSpalten_{1838, 104};
inline constexpr FBlock LabelLinksSpaltenIndexe{1942, 52};
inline constexpr FBlock LabelRechtsSpaltenIndexe{1994, 52};
// Eleven flags from 2046 to 2056. More flags with this prefix are spread over the record: ldok at
// 2100, autoqsl at 6023, ldk and qslvia at 34511 and 34512, endzeit and station at 39315 and
// 39316. Resetting or copying the whole family takes six separate places. The names dok, ldok and
// ldk differ by one letter and mean different bytes.
inline constexpr FBool aktal_Name{2046};
inline constexpr FBool aktal_qth{2047};
inline constexpr FBool aktal_loc{2048};
inline constexpr FBool aktal_dok{2049};
inline constexpr FBool aktal_dxcc{2050};
inline constexpr FBool aktal_waz{2051};
inline constexpr FBool aktal_itu{2052};
inline constexpr FBool aktal_wae{2053};
inline constexpr FBool aktal_prefixloc{2054};
inline constexpr FBool aktal_abfrage{2055};
inline constexpr FBool aktal_menue{2056};
// The DF_ fields run from 2057 to 2099 with mixed widths, so their distances are uneven: two
// single bytes, three four-byte colours from 2059, a font name of 21 bytes at 2071, three two-byte
// sizes from 2092 and two flags. The block of 43 bytes is closed; aktal_ldok behind it belongs to
// another family.
inline constexpr FBool DF_animiert{2057};
inline constexpr FByte DF_Typ{2058};
inline constexpr FInt DF_Farbe{2059};
inline constexpr FInt DF_RandFarbe{2063};
inline constexpr FInt DF_Schriftfarbe{2067};
inline constexpr FStr DF_Schriftname{2071, 20};
inline constexpr FSmallInt DF_Schriftgroesse{2092};
inline constexpr FSmallInt DF_breite{2094};
inline constexpr FSmallInt DF_hoehe{2096};
inline constexpr FBool DF_anpassen{2098};
inline constexpr FBool DF_schattiert{2099};
inline constexpr FBool aktal_ldok{2100};
// One flag per slot for M1 to M6, 2101 to 2106; the L slots have theirs at 2173. For slots 7 to 10
// the names at 35255 read vis without the n. A loop over ten slots must not assume that a set byte
// means the same in both ranges, and has to look at how each name is used.
inline constexpr FBool M1nvis{2101};
inline constexpr FBool M2nvis{2102};
inline constexpr FBool M3nvis{2103};
inline constexpr FBool M4nvis{2104};
inline constexpr FBool M5nvis{2105};
inline constexpr FBool M6nvis{2106};
// The first name of this run has two underscores, the others have one, and a search for the
// regular pattern finds just five of the six. Positions are regular: 2107 + 11 * (k - 1) for k = 1
// to 6, so L4 is at 2140. Slots 7 to 10 follow at 35167.
inline constexpr FStr L1__1{2107, 10};
inline constexpr FStr L2_1{2118, 10};
inline constexpr FStr L3_1{2129, 10};
inline constexpr FStr L4_1{2140, 10};
inline constexpr FStr L5_1{2151, 10};
inline constexpr FStr L6_1{2162, 10};
inline constexpr FBool L1nvis{2173};
inline constexpr FBool L2nvis{2174};
inline constexpr FBool L3nvis{2175};
inline constexpr FBool L4nvis{2176};
inline constexpr FBool L5nvis{2177};
inline constexpr FBool L6nvis{2178};
inline constexpr FBool nLayoutKv3{2179};
// 6 * 20 integers of 4 bytes make 480 bytes, 2180 to 2659. Its row 0 comes after the four rows of
// farbenphysBasis1 in the other record, so a running row number r from 0 to 9 maps to this table
// as r - 4 once r reaches 4; row 7 becomes row 3 here.
inline constexpr FArr2<FInt> farbenphysBasis2{2180, 6, 20};
inline constexpr FBool startmusik{2660};
inline constexpr FBool startcw{2661};
inline constexpr FBool Stat_EineDiagramm{2662};
inline constexpr FBool Stat_EineKarte{2663};
inline constexpr FBool Stat_EineListe{2664};
inline constexpr FByte LayoutNr_veraltet{2665};
inline constexpr FInt EingCaptionPanelColor{2666};
inline constexpr FInt EingPanelColor{2670};
inline constexpr FInt EingSchriftColor{2674};
// 2678 + 256 = 2934, where the import path starts with the same capacity. This is one of two
// backup path fields that differ in size: AutobackupPfad in the other record takes 200 characters,
// so a directory of 230 characters fits here but not there.
inline constexpr FStr Backupdir{2678, 255};
// The general import fields lie in the order path, kind, file name: 2934, 3190, 3191. The three
// specialised imports that follow put the file name before the kind, so a structure that fits them
// does not fit this group.
inline constexpr FStr ImportPfad{2934, 255};
inline constexpr FByte ImportArt{3190};
inline constexpr FStr ImportDatei{3191, 255};
inline constexpr FByte lbwahlSortierung{3447};
// Three groups of equal build start here: a file name of 256 bytes, then one byte for the kind and
// one for the field, 258 bytes in all. They begin at 3448, 3706 and 3964, and 3964 + 258 = 4222 is
// the next field. For group g from 0 to 2 the kind is at 3704 + 258 * g.
inline constexpr FStr hgdatenimportdatei{3448, 255};
inline constexpr FByte hgdatenimportart{3704};
inline constexpr FByte hgdatenimportfeld{3705};
inline constexpr FStr dokimportdatei{3706, 255};
inline constexpr FByte dokimportart{3962};
inline constexpr FByte dokimportfeld{3963};
inline constexpr FStr ldkimportdatei{3964, 255};
inline constexpr FByte ldkimportart{4220};
inline constexpr FByte ldkimportfeld{4221};
// The fields for the first CAT device are scattered: these five are at 4222 to 4236, nCAT_VCC1 at
// 4528, cat_typname1 at 34376, CAT_1SB1 at 34427 and the RTS and DTR values from 34603. The second
// device is mostly together from 34815. There is no fixed distance between the two, so code that
// switches device has to select constant by constant.
inline constexpr FByte CAT_Hersteller1{4222};
inline constexpr FByte CAT_Typ1{4223};
// The baud rate is text of up to six characters, 7 bytes, and not a number; the port next to it at
// 4231 is a single byte. 115200 just fits with its six digits. A rate with seven digits would need
// a wider field and so a new layout.
inline constexpr FStr CAT_Baud1{4224, 6};
inline constexpr FByte CAT_Port1{4231};
inline constexpr FStr CAT_Adr1{4232, 4};
inline constexpr FBool SucheIOTAFuzzy{4237};
inline constexpr FBool SucheCallEditFuzzy{4238};
inline constexpr FBool SucheLDKFuzzy{4239};
inline constexpr FBool SuchePrefixFuzzy{4240};
inline constexpr FBool CAT_Timer{4241};
inline constexpr FWord CAT_Intervall{4242};
inline constexpr FBool CAT_auto{4244};
inline constexpr FBool nFarbMenue{4245};
// Nine four-byte values from 4246 are followed by nine flags from 4282 in the same order: Upd,
// Call, Prefix, IOTA, DOK, LDK, SAT, QSLM, Hilfe. Entry k, counted from 0, is at 4246 + 4 * k and
// its flag at 4282 + k. SAT with k = 6 gives 4270 and 4288. A new kind cannot be inserted here
// without moving what follows.
inline constexpr FInt UpdLetztUpd_{4246};
inline constexpr FInt UpdLetztCall{4250};
inline constexpr FInt UpdLetztPrefix{4254};
inline constexpr FInt UpdLetztIOTA{4258};
inline constexpr FInt UpdLetztDOK{4262};
inline constexpr FInt UpdLetztLDK{4266};
inline constexpr FInt UpdLetztSAT{4270};
inline constexpr FInt UpdLetztQSLM{4274};
inline constexpr FInt UpdLetztHilfe{4278};
// This run of nine flags is not complete for later kinds of download. Bildertausch has its value
// at 34504 and its flag at 34508, DXCCFotos 35388 and 35392; there the flag comes straight after
// its own value, so the index rule for the first nine does not apply to them.
inline constexpr FBool UpdDownloadUpd{4282};
inline constexpr FBool UpdDownloadCall{4283};
inline constexpr FBool UpdDownloadPrefix{4284};
inline constexpr FBool UpdDownloadIOTA{4285};
inline constexpr FBool UpdDownloadDOK{4286};
inline constexpr FBool UpdDownloadLDK{4287};
inline constexpr FBool UpdDownloadSAT{4288};
inline constexpr FBool UpdDownloadQSLM{4289};
inline constexpr FBool UpdDownloadHilfe{4290};
inline constexpr FBool UpdMonat{4291};
// Fifty-one bytes from here to 4342 have a twin in the import_statcheck group, always 36643
// further on: 4292 becomes 40935, and AutoqslBaender at 4326 becomes 40969. The rule ends with
// that array, since autoqslmodialle is at 6034 while its twin is at 40986. The second flag of the
// twin also has a leading n, so its sense has to be checked before values are copied.
inline constexpr FBool autoqslQSOEing{4292};
inline constexpr FBool autoqslImport{4293};
inline constexpr FBool autoqslFrage{4294};
inline constexpr FBool autoqslNeuCall{4295};
inline constexpr FBool AutoQSLnichtgearbeitet{4296};
inline constexpr FBool AutoQSLnichtbandg{4297};
inline constexpr FBool AutoQSLnichtbandb{4298};
inline constexpr FBool AutoQSLnichtbandmodeg{4299};
inline constexpr FBool AutoQSLnichtbandmodeb{4300};
// Three byte arrays of 19, 6 and 17 elements with stride 1: 4301 + 19 = 4320, 4320 + 6 = 4326,
// 4326 + 17 = 4343. The element count is the array's limit; index 19 here would already read the
// first entry of AutoqslModi.
inline constexpr FArr<FByte> AutoqslFelder{4301, 19, 1};
inline constexpr FArr<FByte> AutoqslModi{4320, 6, 1};
// Seventeen band entries. Two further bands are not elements of this array but flags of their own,
// AutoqslBaender4 at 37976 and AutoqslBaender60 at 37978. Code that sets or clears the bands as a
// whole has to handle those two as well.
inline constexpr FArr<FByte> AutoqslBaender{4326, 17, 1};
// The four conditions are stored by part, not by condition: first four field numbers, then four
// operators, then four texts of 21 bytes. Condition k from 1 to 4 is put together from 4342 + k,
// 4346 + k and 4351 + 21 * (k - 1); the third one uses 4345, 4349 and 4393.
inline constexpr FShortInt auswFeldnur1{4343};
inline constexpr FShortInt auswFeldnur2{4344};
inline constexpr FShortInt auswFeldnur3{4345};
inline constexpr FShortInt auswFeldnur4{4346};
inline constexpr FShortInt auswOpnur1{4347};
inline constexpr FShortInt auswOpnur2{4348};
inline constexpr FShortInt auswOpnur3{4349};
inline constexpr FShortInt auswOpnur4{4350};
inline constexpr FStr auswWertnur1{4351, 20};
inline constexpr FStr auswWertnur2{4372, 20};
inline constexpr FStr auswWertnur3{4393, 20};
inline constexpr FStr auswWertnur4{4414, 20};
// The excluding conditions repeat the build of the including ones 92 bytes further on: 4343 + 92 =
// 4435 for the fields, 4347 + 92 = 4439 for the operators, 4351 + 92 = 4443 for the texts. One
// routine can serve both sets with that distance as its parameter. The last text ends at 4506 + 21
// = 4527.
inline constexpr FShortInt auswFeldnicht1{4435};
inline constexpr FShortInt auswFeldnicht2{4436};
inline constexpr FShortInt auswFeldnicht3{4437};
inline constexpr FShortInt auswFeldnicht4{4438};
inline constexpr FShortInt auswOpnicht1{4439};
inline constexpr FShortInt auswOpnicht2{4440};
inline constexpr FShortInt auswOpnicht3{4441};
inline constexpr FShortInt auswOpnicht4{4442};
inline constexpr FStr auswWertnicht1{4443, 20};
inline constexpr FStr auswWertnicht2{4464, 20};
inline constexpr FStr auswWertnicht3{4485, 20};
inline constexpr FStr auswWertnicht4{4506, 20};
inline constexpr FBool nzahlrechts{4527};
inline constexpr FBool nCAT_VCC1{4528};
inline constexpr FBool nMitNull{4529};
// An array of strings has four numbers: position, count, stride and capacity. The stride must be
// the capacity plus one, here 101 for 100 characters, or each element would begin inside its
// predecessor. Thirteen elements take 1313 bytes, so the last one starts at 4530 + 12 * 101 = 5742
// and the array ends before 5843.
inline constexpr FArr<FStr> ModiZus{4530, 13, 101, 100};
// Twenty elements of 9 bytes with room for 8 characters. ModiZusTab2 at 35539 also has twenty
// elements but just 7 characters each, with stride 8. A text of eight characters fits this table
// and not the other, and the same index gives different distances: element 5 is 45 bytes in here,
// 40 bytes there.
inline constexpr FArr<FStr> ModiZusTab1{5843, 20, 9, 8};
inline constexpr FBool aktal_autoqsl{6023};
inline constexpr FInt VersatzH{6024};
inline constexpr FInt VersatzV{6028};
inline constexpr FBool NullZeit{6032};
inline constexpr FBool _nDoppelPuffer{6033};
inline constexpr FBool autoqslmodialle{6034};
// The backup settings mix raw blocks and one string, and the second number means different things
// for them. The block at 6106 with 10 ends at 6116; the string backupautolastpfad at 6116, also
// with 10, takes 11 bytes and ends at 6127. Changing one kind into the other with the same number
// would open or close a gap of one byte.
inline constexpr FBlock backupZeitsteuerung{6035, 10};
inline constexpr FBlock backupPacken{6045, 10};
inline constexpr FBool backupautonuraktLog{6055};
// Forty bytes against ten in the neighbouring blocks, which is room for ten four-byte values. The
// descriptor does not say so: it gives just position and length, and splitting the bytes is left
// to the code that reads them. They start at 6056 and end before 6096.
inline constexpr FBlock backupZeitsteuerungLDate{6056, 40};
inline constexpr FBlock backupUnterverzeichnis_{6096, 10};
inline constexpr FBlock backupVerzeichnisseloeschen{6106, 10};
inline constexpr FStr backupautolastpfad{6116, 10};
// Six four-byte colours from 6127 to 6150, then one flag for them at 6151 and a raw block of 742
// bytes. The colours lie at odd positions, so they too have to be copied out of the image and not
// read in place.
inline constexpr FInt DiagrammHGColor{6127};
inline constexpr FInt DiagrammDHGColor{6131};
inline constexpr FInt DiagrammRahmenColor{6135};
inline constexpr FInt DiagrammHorizColor{6139};
inline constexpr FInt DiagrammAchsenColor{6143};
inline constexpr FInt DiagrammSchriftColor{6147};
inline constexpr FBool DiagrammColors{6151};
// The length has to equal the size of the data stored in it: 6152 + 742 = 6894, where EinzelModi
// starts. If the stored structure grew by one value, the block would overlap the first mode name.
inline constexpr FBlock DiagrammValues{6152, 742};
// Thirty names of at most 12 characters, stride 13, 390 bytes in all. Name i, counted from zero,
// starts at 6894 + 13 * i, the last at 7271, and the array ends at 7284.
inline constexpr FArr<FStr> EinzelModi{6894, 30, 13, 12};
// The three dialog blocks take 6250, 20400 and 30 bytes, together 26680 and so more than half of
// the record's 50408. Their content is opaque here. A change to the size of a dialog structure
// would move everything from 33964 on, so those structures have to keep their lengths as long as
// this layout is used.
inline constexpr FBlock Druckdialogeinstellung{7284, 6250};
inline constexpr FBlock HTMLdialogeinstellung{13534, 20400};
inline constexpr FBlock Exportdialogeinstellungcsv{33934, 30};
// Numbering starts at 2: names, parse flags and web flags exist for callbooks 2 to 5. For number 1
// there is just a parse flag, stored apart at 40436. An index calculation must therefore subtract
// 2, as in 33964 + 11 * (n - 2), which gives 33986 for n = 4; n = 1 would fall into the export
// block before it.
inline constexpr FStr CallbookName2{33964, 10};
inline constexpr FStr CallbookName3{33975, 10};
inline constexpr FStr CallbookName4{33986, 10};
inline constexpr FStr CallbookName5{33997, 10};
inline constexpr FBool CallbookParse2{34008};
inline constexpr FBool CallbookParse3{34009};
inline constexpr FBool CallbookParse4{34010};
inline constexpr FBool CallbookParse5{34011};
inline constexpr FByte CallbookAF8{34012};
inline constexpr FStr CallbookReihenfolge{34013, 5};
inline constexpr FBool nMitHauptmenue{34019};
// Five mode names of 11 bytes in the order Amtor, Pactor, fax, sstv, atv. The name for RTTY is
// stored apart at 34429. The matching group bytes at 38638 do begin with RTTY, so an index into
// those bytes is one higher than the index here: Pactor is 1 in this run and 2 there.
inline constexpr FStr ModeAmtor{34020, 10};
inline constexpr FStr ModePactor{34031, 10};
inline constexpr FStr Modefax{34042, 10};
inline constexpr FStr Modesstv{34053, 10};
inline constexpr FStr Modeatv{34064, 10};
inline constexpr FBool ZeigeKalender{34075};
inline constexpr FBool nMonthKalender{34076};
inline constexpr FBool CallbookWeb2{34077};
inline constexpr FBool CallbookWeb3{34078};
inline constexpr FBool CallbookWeb4{34079};
inline constexpr FBool CallbookWeb5{34080};
// The font setting is spread over four places: the name here with 100 characters, the size at
// 34182, AllFontNameEig at 35700 and AllFontBold at 40438. Code that saves, compares or resets the
// font has to cover the four of them.
inline constexpr FStr AllFontName{34081, 100};
inline constexpr FByte AllFontSize{34182};
// Five arrays of five elements each follow one another and share the index. Entry 2, counted from
// zero, has its text at 34183 + 2 * 21 = 34225, its three characters at 34290, 34295 and 34300,
// and its colour at 34303 + 2 * 4 = 34311. Moving or deleting an entry has to be done in the five
// arrays alike, or text and colour no longer belong together.
inline constexpr FArr<FStr> QSLart{34183, 5, 21, 20};
inline constexpr FArr<FChar> QSLb{34288, 5, 1};
inline constexpr FArr<FChar> QSLv{34293, 5, 1};
inline constexpr FArr<FChar> QSLs{34298, 5, 1};
inline constexpr FArr<FInt> QSLfarbe{34303, 5, 4};
// Twelve doc flags, L1 to L6 before M1 to M6, then twelve link flags in the same order, so a
// slot's link flag is 12 bytes behind its doc flag. The strings at 1668 and 2107 have M first and
// L second; an index built for them picks the wrong side here. Slots 7 to 10 follow at 35263.
inline constexpr FBool L1doc{34323};
inline constexpr FBool L2doc{34324};
inline constexpr FBool L3doc{34325};
inline constexpr FBool L4doc{34326};
inline constexpr FBool L5doc{34327};
inline constexpr FBool L6doc{34328};
inline constexpr FBool M1doc{34329};
inline constexpr FBool M2doc{34330};
inline constexpr FBool M3doc{34331};
inline constexpr FBool M4doc{34332};
inline constexpr FBool M5doc{34333};
inline constexpr FBool M6doc{34334};
inline constexpr FBool L1link{34335};
inline constexpr FBool L2link{34336};
inline constexpr FBool L3link{34337};
inline constexpr FBool L4link{34338};
inline constexpr FBool L5link{34339};
inline constexpr FBool L6link{34340};
inline constexpr FBool M1link{34341};
inline constexpr FBool M2link{34342};
inline constexpr FBool M3link{34343};
inline constexpr FBool M4link{34344};
inline constexpr FBool M5link{34345};
inline constexpr FBool M6link{34346};
// Seven four-byte values take 28 bytes, 34347 to 34374, and the flag _cegueltig follows at 34375.
// As the flag comes last, copying just the seven numbers leaves the previous validity mark in
// place; it has to be written together with them.
inline constexpr FInt _cebaud{34347};
inline constexpr FInt _ceepuffer{34351};
inline constexpr FInt _ceapuffer{34355};
inline constexpr FInt _cestopbits{34359};
inline constexpr FInt _cebytesize{34363};
inline constexpr FInt _ceparitaet{34367};
inline constexpr FInt _ceflags{34371};
inline constexpr FBool _cegueltig{34375};
// A capacity of 49 makes a round 50 stored bytes, so the next field is at 34426. The same shape is
// used for devices 2 to 4 and for Keyer_CAT_typname, and a type name can be moved between them
// without being cut.
inline constexpr FStr cat_typname1{34376, 49};
inline constexpr FBool nfrageende{34426};
inline constexpr FBool CAT_1SB1{34427};
inline constexpr FBool stat_reiterimmer{34428};
// The missing sixth name beside the five from 34020, with the same 10 characters in 11 bytes.
// Loops over the mode names have to add this one by hand.
inline constexpr FStr Modertty{34429, 10};
inline constexpr FBool nem2008{34440};
// Same shape as CallSuffixe in the other record: nine elements of 7 bytes, 34441 to 34503. The
// index starts again at the first element here, so a running number from 9 to 17 has to be reduced
// by 9 and used with this record's image.
inline constexpr FArr<FCallSuffix> CallSuffixe2{34441, 9, 7};
inline constexpr FInt UpdLetztBildertausch{34504};
inline constexpr FBool UpdDownloadBildertausch{34508};
inline constexpr FBool _clusterdxdesenden{34509};
inline constexpr FBool blinde{34510};
inline constexpr FBool aktal_ldk{34511};
inline constexpr FBool aktal_qslvia{34512};
// The GPS settings are together in 14 bytes, 34513 to 34526. The name GPS_VCC has no n, unlike
// nCAT_VCC1 at 4528 or Keyer_CAT_nVCC at 35962. A shared helper for serial ports must not assume
// that a set byte means the same for these devices and has to take the sense from the code that
// uses it.
inline constexpr FStr GPS_Baud{34513, 6};
inline constexpr FByte GPS_Port{34520};
inline constexpr FBool GPS_Timer{34521};
inline constexpr FWord GPS_Intervall{34522};
inline constexpr FBool GPS_auto{34524};
inline constexpr FBool GPS_VCC{34525};
inline constexpr FBool GPS_1SB{34526};
inline constexpr FBool Kalenderwoechentlichaktualisieren{34527};
inline constexpr FInt KalenderLetztdatum{34528};
// Declared as a string and not as a block, so 19 means 20 stored bytes: 34532 + 20 = 34552.
// Rewriting it as a block with the same number would leave byte 34551 without a field.
inline constexpr FStr dummy2{34532, 19};
inline constexpr FBool dummy3{34552};
// Seven bytes for this import source: flags at the first four places, characters at 34557 and
// 34558, and a flag at the end. The lotwimport group at 35116 and the OnlineLogimport group at
// 35368 have the same order, 563 and 815 bytes further on. A helper can take the start as its
// parameter, but must read places five and six as characters.
inline constexpr FBool eqslimporteqslssetzen{34553};
inline constexpr FBool eqslimportneqslrsetzen{34554};
inline constexpr FBool eqslimporteqslutcsetzen{34555};
inline constexpr FBool eqslimporteqslaendern{34556};
inline constexpr FChar eqslimporteqslsc{34557};
inline constexpr FChar eqslimporteqslrc{34558};
inline constexpr FBool eqslimportneqslrsttausch{34559};
inline constexpr FByte kalenderseitebeistart{34560};
inline constexpr FByte clustertabbeistart{34561};
// Nine integers of 4 bytes, 34562 to 34597. In the descriptor the 9 is the count and the 4 the
// stride, so the third width is at 34562 + 2 * 4 = 34570.
inline constexpr FArr<FInt> FeldListeWidth{34562, 9, 4};
inline constexpr FBool CallbookImmerueberschreiben{34598};
inline constexpr FBool mitcatcomm21_{34599};
inline constexpr FChar qslsts4__{34600};
inline constexpr FChar qsls2ts4_alt__{34601};
inline constexpr FBool ncatzurueck1{34602};
// The digits at the end are read separately: the last is the device, the one before it the kind of
// setting. CAT_RTS11 is a flag for device 1, while CAT_RTS21 at 34605 is a byte for the same
// device and not a flag for device 2; that one is CAT_RTS12 at 34833.
inline constexpr FBool CAT_RTS11{34603};
inline constexpr FBool AutoQSLNfuerkeine{34604};
inline constexpr FByte CAT_RTS21{34605};
inline constexpr FByte CAT_DTR21{34606};
// The first digit counts the six pairs, the second is the device. Pair k has its trx text at 34607
// + 11 * (k - 1) and its prog text 66 bytes later: pair 3 uses 34629 and 34695. The fields for
// device 2 are 284 bytes further on. Devices 3 and 4 have no such pairs in this record, so code
// for them needs another source or has to leave this step out.
inline constexpr FStr catmodetrx11{34607, 10};
inline constexpr FStr catmodetrx21{34618, 10};
inline constexpr FStr catmodetrx31{34629, 10};
inline constexpr FStr catmodetrx41{34640, 10};
inline constexpr FStr catmodetrx51{34651, 10};
inline constexpr FStr catmodetrx61{34662, 10};
inline constexpr FStr catmodeprog11{34673, 10};
inline constexpr FStr catmodeprog21{34684, 10};
inline constexpr FStr catmodeprog31{34695, 10};
inline constexpr FStr catmodeprog41{34706, 10};
inline constexpr FStr catmodeprog51{34717, 10};
inline constexpr FStr catmodeprog61{34728, 10};
// Three ranges, stored as three lower limits, three upper limits and three offsets, 8 bytes each.
// Range k uses 34739 + 8 * (k - 1), then 24 and 48 bytes more: range 2 is 34747, 34771 and 34795.
// The digits mean range and device, so catoffset21 is range 2 of device 1 and catoffset12 at 35071
// is range 1 of device 2.
inline constexpr FDouble catoffsetvon11{34739};
inline constexpr FDouble catoffsetvon21{34747};
inline constexpr FDouble catoffsetvon31{34755};
inline constexpr FDouble catoffsetbis11{34763};
inline constexpr FDouble catoffsetbis21{34771};
inline constexpr FDouble catoffsetbis31{34779};
inline constexpr FDouble catoffset11{34787};
inline constexpr FDouble catoffset21{34795};
inline constexpr FDouble catoffset31{34803};
inline constexpr FBool CAT_autohide{34811};
inline constexpr FBool keineflaggendatenedit{34812};
inline constexpr FBool ncatmode1{34813};
inline constexpr FBool ncatmoder1{34814};
// The second device has its data in one piece from 34815 to 34889. CAT_Nr at 34830 lies inside it
// although its name has no device digit. Devices 3 and 4 have no such byte at this place, so their
// fields are 4519 bytes away up to the address and 4518 bytes from nCAT_VCC2 on; a plain block
// copy from here to there goes out of step.
inline constexpr FByte CAT_Hersteller2{34815};
inline constexpr FByte CAT_Typ2{34816};
inline constexpr FStr CAT_Baud2{34817, 6};
inline constexpr FByte CAT_Port2{34824};
inline constexpr FStr CAT_Adr2{34825, 4};
inline constexpr FByte CAT_Nr{34830};
inline constexpr FBool nCAT_VCC2{34831};
inline constexpr FBool CAT_1SB2{34832};
inline constexpr FBool CAT_RTS12{34833};
inline constexpr FByte CAT_RTS22{34834};
inline constexpr FByte CAT_DTR22{34835};
inline constexpr FStr cat_typname2{34836, 49};
inline constexpr FBool ncatmode2{34886};
inline constexpr FBool ncatmoder2{34887};
inline constexpr FBool ncatzurueck2{34888};
inline constexpr FBool mitcatcomm22_{34889};
inline constexpr FBool wm2010{34890};
// The pairs and ranges for device 2 repeat those of device 1 at a fixed distance of 284 bytes:
// 34607 to 34891 for the trx texts, 34673 to 34957 for the prog texts, 34739 to 35023 for the
// limits. The distance covers the block up to catoffset32 and does not hold for the other CAT
// fields.
inline constexpr FStr catmodetrx12{34891, 10};
inline constexpr FStr catmodetrx22{34902, 10};
inline constexpr FStr catmodetrx32{34913, 10};
inline constexpr FStr catmodetrx42{34924, 10};
inline constexpr FStr catmodetrx52{34935, 10};
inline constexpr FStr catmodetrx62{34946, 10};
inline constexpr FStr catmodeprog12{34957, 10};
inline constexpr FStr catmodeprog22{34968, 10};
inline constexpr FStr catmodeprog32{34979, 10};
inline constexpr FStr catmodeprog42{34990, 10};
inline constexpr FStr catmodeprog52{35001, 10};
inline constexpr FStr catmodeprog62{35012, 10};
inline constexpr FDouble catoffsetvon12{35023};
inline constexpr FDouble catoffsetvon22{35031};
inline constexpr FDouble catoffsetvon32{35039};
inline constexpr FDouble catoffsetbis12{35047};
inline constexpr FDouble catoffsetbis22{35055};
inline constexpr FDouble catoffsetbis32{35063};
inline constexpr FDouble catoffset12{35071};
inline constexpr FDouble catoffset22{35079};
inline constexpr FDouble catoffset32{35087};
inline constexpr FStr gstatbestaetigtzeichen{35095, 20};
// Same seven places as in the eqslimport group, so the characters are at 35120 and 35121. Two of
// the names have an n before eqslr while the others do not, so the flags cannot be set to one
// common default without looking at each of them.
inline constexpr FBool lotwimporteqslssetzen{35116};
inline constexpr FBool lotwimportneqslrsetzen{35117};
inline constexpr FBool lotwimporteqslutcsetzen{35118};
inline constexpr FBool lotwimporteqslaendern{35119};
inline constexpr FChar lotwimporteqslsc{35120};
inline constexpr FChar lotwimporteqslrc{35121};
inline constexpr FBool lotwimportneqslrsttausch{35122};
inline constexpr FStr qrzcom_user{35123, 20};
// Twenty characters here; a second field, qrzcom_pw2, is stored at 38823 and holds ten. The two
// are far apart and differ in size, so code that fills both has to respect two limits and cannot
// write one long text across them.
inline constexpr FStr qrzcom_pw1{35144, 20};
inline constexpr FBool nHauptfensterwegbeiLE{35165};
inline constexpr FByte fontscalevonwindows{35166};
// Slots 7 to 10, this time L first and then M, while the first six are stored with M at 1668 and L
// at 2107. Eight strings of 11 bytes take 88 bytes, 35167 to 35254. L slot k is at 35167 + 11 * (k
// - 7), M slot k 44 bytes further on.
inline constexpr FStr L7_1{35167, 10};
inline constexpr FStr L8_1{35178, 10};
inline constexpr FStr L9_1{35189, 10};
inline constexpr FStr L10_1{35200, 10};
inline constexpr FStr M7_1{35211, 10};
inline constexpr FStr M8_1{35222, 10};
inline constexpr FStr M9_1{35233, 10};
inline constexpr FStr M10_1{35244, 10};
// Eight flags, L7 to L10 and M7 to M10. The names say vis where those of slots 1 to 6 say nvis. If
// a loop runs over the ten slots, the change at slot 7 affects both the position and possibly the
// sense of the byte.
inline constexpr FBool L7vis{35255};
inline constexpr FBool L8vis{35256};
inline constexpr FBool L9vis{35257};
inline constexpr FBool L10vis{35258};
inline constexpr FBool M7vis{35259};
inline constexpr FBool M8vis{35260};
inline constexpr FBool M9vis{35261};
inline constexpr FBool M10vis{35262};
// For slots 7 to 10 the doc flags take eight bytes and the link flags the next eight, so a slot's
// link flag is 8 bytes behind its doc flag. For slots 1 to 6 that distance is 12, which is why one
// formula cannot serve the ten slots.
inline constexpr FBool L7doc{35263};
inline constexpr FBool L8doc{35264};
inline constexpr FBool L9doc{35265};
inline constexpr FBool L10doc{35266};
inline constexpr FBool M7doc{35267};
inline constexpr FBool M8doc{35268};
inline constexpr FBool M9doc{35269};
inline constexpr FBool M10doc{35270};
inline constexpr FBool L7link{35271};
inline constexpr FBool L8link{35272};
inline constexpr FBool L9link{35273};
inline constexpr FBool L10link{35274};
inline constexpr FBool M7link{35275};
inline constexpr FBool M8link{35276};
inline constexpr FBool M9link{35277};
inline constexpr FBool M10link{35278};
// Ten flags in one piece, 35279 to 35288, for the L side; the record has no auto flags for the M
// side. A slot loop that treats both sides alike has to leave this setting out for M, since ten
// bytes further on lies Rotor_auto's group and not a second set.
inline constexpr FBool L1auto{35279};
inline constexpr FBool L2auto{35280};
inline constexpr FBool L3auto{35281};
inline constexpr FBool L4auto{35282};
inline constexpr FBool L5auto{35283};
inline constexpr FBool L6auto{35284};
inline constexpr FBool L7auto{35285};
inline constexpr FBool L8auto{35286};
inline constexpr FBool L9auto{35287};
inline constexpr FBool L10auto{35288};
inline constexpr FByte schnellstartleiste{35289};
inline constexpr FBool nGlobusZeigen{35290};
// The first rotor with its port settings, the polling values and a type name of 21 bytes.
// Rotor_Timer, Rotor_Intervall and Rotor_auto have no number in their names and no second copy in
// the group for rotor 2 at 39628, so a change to them is not specific to one rotor.
inline constexpr FStr Rotor_Baud1{35291, 6};
inline constexpr FByte Rotor_Port1{35298};
inline constexpr FBool Rotor_Timer{35299};
inline constexpr FWord Rotor_Intervall{35300};
inline constexpr FBool Rotor_auto{35302};
inline constexpr FBool Rotor_VCC1{35303};
inline constexpr FBool Rotor_1SB1{35304};
inline constexpr FStr Rotor_Typ1{35305, 20};
inline constexpr FBool DatumESC{35326};
inline constexpr FInt clustersplitterKarteStatHochkant{35327};
inline constexpr FInt clustersplitterobenuntenHochkant{35331};
inline constexpr FBool nschnellstartunterseiten{35335};
inline constexpr FWord eqslinboxwidth{35336};
inline constexpr FWord eqslergebniswidth{35338};
inline constexpr FBool nLEListesofortaktualisieren{35340};
// Here the twenty slots are in one piece: L1 to L10 at 35341 to 35350 and M1 to M10 at 35351 to
// 35360. L slot k is at 35340 + k and M slot k at 35350 + k, without the break between 6 and 7
// that the older-looking doc, link and _1 groups have.
inline constexpr FByte L1schreibw{35341};
inline constexpr FByte L2schreibw{35342};
inline constexpr FByte L3schreibw{35343};
inline constexpr FByte L4schreibw{35344};
inline constexpr FByte L5schreibw{35345};
inline constexpr FByte L6schreibw{35346};
inline constexpr FByte L7schreibw{35347};
inline constexpr FByte L8schreibw{35348};
inline constexpr FByte L9schreibw{35349};
inline constexpr FByte L10schreibw{35350};
inline constexpr FByte M1schreibw{35351};
inline constexpr FByte M2schreibw{35352};
inline constexpr FByte M3schreibw{35353};
inline constexpr FByte M4schreibw{35354};
inline constexpr FByte M5schreibw{35355};
inline constexpr FByte M6schreibw{35356};
inline constexpr FByte M7schreibw{35357};
inline constexpr FByte M8schreibw{35358};
inline constexpr FByte M9schreibw{35359};
inline constexpr FByte M10schreibw{35360};
inline constexpr FBool nLockwindow_alt{35361};
inline constexpr FStr callprefix{35362, 4};
inline constexpr FBool nSatGrayline{35367};
// Third group with the seven places of eqslimport; the flag at the end is at 35374. The characters
// are at 35372 and 35373. A new option for the three sources would have to be stored elsewhere,
// since Rotor_cluster follows at once.
inline constexpr FBool OnlineLogimporteqslssetzen{35368};
inline constexpr FBool OnlineLogimportneqslrsetzen{35369};
inline constexpr FBool OnlineLogimporteqslutcsetzen{35370};
inline constexpr FBool OnlineLogimporteqslaendern{35371};
inline constexpr FChar OnlineLogimporteqslsc{35372};
inline constexpr FChar OnlineLogimporteqslrc{35373};
inline constexpr FBool OnlineLogimportneqslrsttausch{35374};
inline constexpr FBool Rotor_cluster{35375};
inline constexpr FBool nLEVerzoegerung{35376};
inline constexpr FBool nStartInfo{35377};
// Eight characters in 9 bytes, 35378 to 35386. This date is kept as text, while values like
// UpdLetztCall are four-byte integers, so the two kinds cannot be compared before one has been
// converted.
inline constexpr FStr StartInfoDatum{35378, 8};
inline constexpr FBool nQRZscroll{35387};
inline constexpr FInt UpdLetztDXCCFotos{35388};
inline constexpr FBool UpdDownloadDXCCFotos{35392};
inline constexpr FBool CAT_verzoegert{35393};
inline constexpr FBool FotosOrbelle{35394};
inline constexpr FBool FotosScan{35395};
inline constexpr FBool FotosOP{35396};
inline constexpr FBool FotosQSL{35397};
inline constexpr FBool FotosEQSL{35398};
inline constexpr FStr sQSLversendenDruck{35399, 20};
inline constexpr FByte MEAbfrageBeiStart{35420};
inline constexpr FBool backupkeinefotos{35421};
inline constexpr FBool nMitAutoDSNummer{35422};
// Flags for devices 1 and 2; those for 3 and 4 are at 39626 and 39627. Adding 2 to this position
// for device 3 would hit the first byte of LastLotwMember at 35425 and change that number.
inline constexpr FBool CATautotrennen1{35423};
inline constexpr FBool CATautotrennen2{35424};
inline constexpr FInt LastLotwMember{35425};
inline constexpr FInt LasteqslMember{35429};
inline constexpr FBool chat_immer{35433};
inline constexpr FBool chat_nurfriends_unbenutzt{35434};
inline constexpr FBool chat_nurfreunde{35435};
inline constexpr FByte chat_position{35436};
inline constexpr FBool chat_LEChatZeile{35437};
inline constexpr FStr Farbschema{35438, 30};
inline constexpr FStr VVName{35469, 20};
inline constexpr FByte VYLOM{35490};
inline constexpr FByte Projektsortierung{35491};
inline constexpr FInt UpdLetztUpdBeta{35492};
inline constexpr FByte LEPositionFavoriten{35496};
inline constexpr FBool LEMerkeFavoriten{35497};
inline constexpr FSmallInt LEPosxyFavoriten{35498};
inline constexpr FBool Chrome_veraltet{35500};
inline constexpr FBool nSATauto{35501};
inline constexpr FInt Satautoldatum{35502};
inline constexpr FInt HintergrundNacht{35506};
inline constexpr FInt HintergrundWin10{35510};
inline constexpr FBool nLEListeleer{35514};
// The 24 bytes keep ModiZusTab2 at 35539. If part of them is used for a new field, the rest has to
// stay declared as a block, for example a four-byte value at 35515 and a block of 20 from 35519.
inline constexpr FBlock reserved_35515{35515, 24};
inline constexpr FArr<FStr> ModiZusTab2{35539, 20, 8, 7};
inline constexpr FBool ExportOptionenImmer{35699};
inline constexpr FBool AllFontNameEig{35700};
inline constexpr FBool nbackupUnterverzeichnis_auto{35701};
// The name starts with n, that of autobackup_alt in the other record does not. A value carried
// over from there may need to be inverted, which the layout cannot show.
inline constexpr FBool nautobackup_neu{35702};
inline constexpr FBool nLCschnellsuche{35703};
inline constexpr FBool nLCschnellsuchefrei{35704};
inline constexpr FByte zeilenabstand{35705};
inline constexpr FBool nSuchfeldSQL{35706};
inline constexpr FByte SortDatumVierteljahr_alt{35707};
inline constexpr FInt letztCallDatenPruefung{35708};
inline constexpr FBool nCloudOnlineLog{35712};
inline constexpr FBool nFensteranfasser_alt{35713};
// A text of up to 19 characters, 20 bytes, unlike the integer UpdLetztCall at 4250.
// UpdLetztPrefixCtyAendDatum at 40410 has the same shape. Text dates sort correctly as plain
// strings just when their format puts the larger units first, so check the format before comparing
// them.
inline constexpr FStr UpdLetztCallHGAendDatum{35714, 19};
// The five fields of sound device 1 take 71 + 1 + 2 + 1 + 1 = 76 bytes, and device 2 starts 76
// bytes further on at 35810 with the same order. The speed in BPM is not part of this block: it
// has its own two-byte fields at 35986 and 35988, which have to be handled separately when a
// device is copied.
inline constexpr FStr Sound_Geraet1{35734, 70};
inline constexpr FByte Sound_Volume1{35805};
inline constexpr FSmallInt Sound_Freq1{35806};
inline constexpr FByte Sound_WPMSpeed1{35808};
inline constexpr FByte Sound_Zeichenabstand1{35809};
inline constexpr FStr Sound_Geraet2{35810, 70};
inline constexpr FByte Sound_Volume2{35881};
inline constexpr FSmallInt Sound_Freq2{35882};
inline constexpr FByte Sound_WPMSpeed2{35884};
inline constexpr FByte Sound_Zeichenabstand2{35885};
inline constexpr FByte KeyerTyp{35886};
// The WinKey settings are split: baud, port and VCC are here, WinKey_1SB is at 35978 and the speed
// at 35990. Reading them as one block from 35887 would run into the Keyer_CAT group at 35896.
inline constexpr FStr WinKey_Baud{35887, 6};
inline constexpr FByte WinKey_Port{35894};
inline constexpr FBool WinKey_VCC{35895};
// Similar to the CAT groups but in a different order: the type name comes directly after maker and
// type, at 35898, and the baud text follows at 35948. In CAT_Hersteller2 and its neighbours the
// baud text comes third. Settings have to be taken over field by field, not as a byte range.
inline constexpr FByte Keyer_CAT_Hersteller{35896};
inline constexpr FByte Keyer_CAT_Typ{35897};
inline constexpr FStr Keyer_CAT_typname{35898, 49};
inline constexpr FStr Keyer_CAT_Baud{35948, 6};
inline constexpr FByte Keyer_CAT_Port{35955};
inline constexpr FStr Keyer_CAT_Adr{35956, 4};
inline constexpr FBool Keyer_CAT_1SB{35961};
inline constexpr FBool Keyer_CAT_nVCC{35962};
inline constexpr FBool Keyer_CAT_RTS1{35963};
inline constexpr FByte Keyer_CAT_RTS2{35964};
inline constexpr FByte Keyer_CAT_DTR{35965};
// The PTT group has no type name and no address, so the baud text follows at once at 35968. Twelve
// bytes later, at 35978, WinKey_1SB interrupts the group; speed and line come behind it at 35979
// and 35980.
inline constexpr FByte Keyer_PTT_Hersteller{35966};
inline constexpr FByte Keyer_PTT_Typ{35967};
inline constexpr FStr Keyer_PTT_Baud{35968, 6};
inline constexpr FByte Keyer_PTT_Port{35975};
inline constexpr FBool Keyer_PTT_1SB{35976};
inline constexpr FBool Keyer_PTT_VCC{35977};
inline constexpr FBool WinKey_1SB{35978};
inline constexpr FByte Keyer_PTT_WPMSpeed{35979};
inline constexpr FByte Keyer_PTT_Line{35980};
inline constexpr FByte Keyer_CAT_TRXNr{35981};
// Five speeds of two bytes each, 35982 to 35991, for CAT, PTT, sound 1, sound 2 and WinKey. The
// WPM fields are single bytes. A BPM value such as 300 needs the second byte; written to a
// one-byte field it would come back as 44.
inline constexpr FSmallInt Keyer_CAT_BPMSpeed{35982};
inline constexpr FSmallInt Keyer_PTT_BPMSpeed{35984};
inline constexpr FSmallInt Sound_BPMSpeed1{35986};
inline constexpr FSmallInt Sound_BPMSpeed2{35988};
inline constexpr FSmallInt WinKey_BPMSpeed{35990};
// Two texts of 256 bytes for each key set. Sets 1 and 2 are in one piece: text t of set s, both
// counted from 1, is at 35992 + 512 * (s - 1) + 256 * (t - 1), so 2_1 is at 36504. Set 3 does not
// follow this rule; by it the set would start at 37016, where the short names lie, but it is at
// 37313.
inline constexpr FStr Keyer_Texte1_1{35992, 255};
inline constexpr FStr Keyer_Texte1_2{36248, 255};
inline constexpr FStr Keyer_Texte2_1{36504, 255};
inline constexpr FStr Keyer_Texte2_2{36760, 255};
// Twelve short names of 9 characters, stride 10, then twelve flags for the same keys. Key i from 0
// to 11 has its name at 37016 + 10 * i and its flag at 37136 + i. The index is shared, so
// exchanging two keys means exchanging the name, the Frei flag and the Merken flag.
inline constexpr FArr<FStr> Keyer_Kuerzel1{37016, 12, 10, 9};
inline constexpr FArr<FBool> Keyer_Frei1{37136, 12, 1};
inline constexpr FArr<FStr> Keyer_Kuerzel2{37148, 12, 10, 9};
inline constexpr FArr<FBool> Keyer_Frei2{37268, 12, 1};
// The Merken flags for sets 1 and 2 come after both sets, 12 bytes apart, while names and Frei
// flags of the two sets are 132 bytes apart. In set 3 they follow directly after its Frei flags at
// 37957. The distance from name to Merken flag is thus 264, 144 and 132 bytes for the three sets.
inline constexpr FArr<FBool> Keyer_Merken1{37280, 12, 1};
inline constexpr FArr<FBool> Keyer_Merken2{37292, 12, 1};
inline constexpr FBool Keyer_MonitorSound{37304};
inline constexpr FBool Keyer_NullNeun{37305};
inline constexpr FBool Keyer_Betriebszeichen{37306};
inline constexpr FByte Keyer_Schema_{37307};
// Keys for sets 1 and 2 at 37308 and 37309; the one for set 3 is at 37312, because
// Keyer_Antwortauto and Keyer_NullNeun2 come first. Adding the set number would set one of these
// two flags instead. The autoETaste values at 37971 to 37973 are without a break.
inline constexpr FByte Keyer_autoATaste1{37308};
inline constexpr FByte Keyer_autoATaste2{37309};
inline constexpr FBool Keyer_Antwortauto{37310};
inline constexpr FBool Keyer_NullNeun2{37311};
inline constexpr FByte Keyer_autoATaste3{37312};
inline constexpr FStr Keyer_Texte3_1{37313, 255};
inline constexpr FStr Keyer_Texte3_2{37569, 255};
// Set 3 is a block of its own with names, Frei flags and Merken flags in sequence: 37825, 37945,
// 37957, and the end at 37969. Names and Frei flags are 677 bytes behind those of set 2, the
// Merken flags 665, so a routine for the sets needs a table of positions.
inline constexpr FArr<FStr> Keyer_Kuerzel3{37825, 12, 10, 9};
inline constexpr FArr<FBool> Keyer_Frei3{37945, 12, 1};
inline constexpr FArr<FBool> Keyer_Merken3{37957, 12, 1};
inline constexpr FBool Keyer_Slash{37969};
inline constexpr FBool Keyer_Endeauto{37970};
inline constexpr FByte Keyer_autoETaste1{37971};
inline constexpr FByte Keyer_autoETaste2{37972};
inline constexpr FByte Keyer_autoETaste3{37973};
inline constexpr FBool Keyer_Slash2{37974};
inline constexpr FBool Keyer_Sofortsenden{37975};
// The two band flags that AutoqslBaender does not contain. They are not neighbours: Keyer_StopESC
// lies between them at 37977. A two-byte write from here would change that keyboard option. The
// import_statcheck group has its own pair at 40987 and 40988, and there the two are adjacent.
inline constexpr FBool AutoqslBaender4{37976};
inline constexpr FBool Keyer_StopESC{37977};
inline constexpr FBool AutoqslBaender60{37978};
// Unlike the _1 strings, the ten M and ten L slots are in one piece here, and their capacity is 4
// characters. The stride is 5: M slot k is at 37979 + 5 * (k - 1), so M7 is at 38009, and the L
// slot with the same number is 50 bytes further on. A text from a _1 or _3 string with up to ten
// characters may not fit.
inline constexpr FStr M1_2{37979, 4};
inline constexpr FStr M2_2{37984, 4};
inline constexpr FStr M3_2{37989, 4};
inline constexpr FStr M4_2{37994, 4};
inline constexpr FStr M5_2{37999, 4};
inline constexpr FStr M6_2{38004, 4};
inline constexpr FStr M7_2{38009, 4};
inline constexpr FStr M8_2{38014, 4};
inline constexpr FStr M9_2{38019, 4};
inline constexpr FStr M10_2{38024, 4};
inline constexpr FStr L1_2{38029, 4};
inline constexpr FStr L2_2{38034, 4};
inline constexpr FStr L3_2{38039, 4};
inline constexpr FStr L4_2{38044, 4};
inline constexpr FStr L5_2{38049, 4};
inline constexpr FStr L6_2{38054, 4};
inline constexpr FStr L7_2{38059, 4};
inline constexpr FStr L8_2{38064, 4};
inline constexpr FStr L9_2{38069, 4};
inline constexpr FStr L10_2{38074, 4};
inline constexpr FBool FotoKomplettEinlesen{38079};
inline constexpr FByte appClusterZARadorWWV{38080};
// Eighteen band flags from 38081 to 38098, the first spelled with a small c. The flag for 6c is
// missing in the sequence between 9c and 3c and is stored at 38107. Code that goes through the
// bands by position has to insert it there, and names built from a prefix have to allow for the
// different spelling.
inline constexpr FBool appcluster160{38081};
inline constexpr FBool appCluster80{38082};
inline constexpr FBool appCluster60{38083};
inline constexpr FBool appCluster40{38084};
inline constexpr FBool appCluster30{38085};
inline constexpr FBool appCluster20{38086};
inline constexpr FBool appCluster17{38087};
inline constexpr FBool appCluster15{38088};
inline constexpr FBool appCluster12{38089};
inline constexpr FBool appCluster10{38090};
inline constexpr FBool appCluster6{38091};
inline constexpr FBool appCluster4{38092};
inline constexpr FBool appCluster2{38093};
inline constexpr FBool appCluster70c{38094};
inline constexpr FBool appCluster23c{38095};
inline constexpr FBool appCluster13c{38096};
inline constexpr FBool appCluster9c{38097};
inline constexpr FBool appCluster3c{38098};
inline constexpr FByte apphoehenanpassung{38099};
inline constexpr FByte appLocatorSensorMode{38100};
inline constexpr FByte appAudioCluster{38101};
inline constexpr FByte appAudioLex{38102};
inline constexpr FByte appAudioQSO{38103};
inline constexpr FByte appAudioClusterVoice{38104};
inline constexpr FBool appClusterHintergrund{38105};
inline constexpr FBool appClusterHintergrundAudio{38106};
inline constexpr FBool appCluster6c{38107};
inline constexpr FBool appinitialisiert{38108};
inline constexpr FByte appSchriftgroesse{38109};
inline constexpr FBool appnQSODatumAuto{38110};
inline constexpr FBool appnQSOZeitauto{38111};
inline constexpr FBool appQSOSWL{38112};
inline constexpr FBool appnQSOModeAnpassung{38113};
inline constexpr FBool appnQSOLocPref{38114};
inline constexpr FBool appnQSORSTAnpassung{38115};
// Three characters in four bytes, 38116 to 38119. The flags before it are single bytes, so this is
// where the group changes from flags to texts and simple counting by one ends.
inline constexpr FStr appQSOQSLs{38116, 3};
// Four lines of 51 bytes, 38120 to 38323, followed by one layout byte and then four more strings
// of the same size from 38325. Because of that byte the eight texts are not one array: the fifth
// would be expected at 38324 but starts one byte later.
inline constexpr FStr appQSLZeile1{38120, 50};
inline constexpr FStr appQSLZeile2{38171, 50};
inline constexpr FStr appQSLZeile3{38222, 50};
inline constexpr FStr appQSLZeile4{38273, 50};
inline constexpr FByte appQSLLayout{38324};
inline constexpr FStr appName{38325, 50};
inline constexpr FStr appStrasse{38376, 50};
inline constexpr FStr appOrt{38427, 50};
inline constexpr FStr appLand{38478, 50};
inline constexpr FBool nstart3d{38529};
inline constexpr FBool appQSOHistoryFixieren{38530};
inline constexpr FBool napplog{38531};
inline constexpr FInt AppKVLog{38532};
inline constexpr FBool AppLadenStatistik{38536};
inline constexpr FBool AppLadenCallListe{38537};
inline constexpr FInt AppUpdLetztCallDaten{38538};
inline constexpr FInt AppUpdLetztCallLoc{38542};
inline constexpr FInt AppUpdLetztDOKDaten{38546};
inline constexpr FStr AppDatum{38550, 8};
inline constexpr FByte AppVersionMO{38559};
inline constexpr FByte AppVersionPK{38560};
inline constexpr FStr AppGlobCall{38561, 19};
inline constexpr FInt AppQSLCallColor{38581};
inline constexpr FBool AppEingabenOhneUppercase{38585};
inline constexpr FBool nAppListBoxVollBtn_alt{38586};
inline constexpr FStr appQSLSuffix{38587, 3};
inline constexpr FBool externadifanzeigen{38591};
inline constexpr FBool wsjtxanzeigen{38592};
// Address and port are both kept as text, with 20 and 5 characters. Five digits are enough for the
// highest TCP or UDP port number, 65535. The port fields of the serial devices, such as GPS_Port,
// are single bytes, so the two kinds of port cannot share an accessor.
inline constexpr FStr wsjtxadresse{38593, 20};
inline constexpr FStr wsjtxport{38614, 5};
// This window starts with width and height, then left and top: 38620, 38622, 38624, 38626. The
// dxalarm window at 38662 has left, top, height, width. Both use two-byte values, so a shared
// routine for loading a window position would run without error and place one of them wrongly.
inline constexpr FSmallInt topalarmwidth{38620};
inline constexpr FSmallInt topalarmheight{38622};
inline constexpr FSmallInt topalarmleft{38624};
inline constexpr FSmallInt topalarmtop{38626};
inline constexpr FSmallInt topalarmrechts{38628};
inline constexpr FSmallInt topalarmlinks{38630};
inline constexpr FBool topalarmlog{38632};
inline constexpr FBool topalarmstat{38633};
inline constexpr FBool topalarmhochkant{38634};
inline constexpr FSmallInt LastWSJTXProject{38635};
inline constexpr FBool AppBluetooth{38637};
// Six bytes in the order RTTY, Amtor, Pactor, fax, sstv, atv. The last five correspond to the
// names from 34020 on: byte 38638 + j belongs to the name at 34020 + 11 * (j - 1) for j from 1 to
// 5. For j = 0 the name is Modertty at 34429.
inline constexpr FByte ModeGruppeRTTY{38638};
inline constexpr FByte ModeGruppeAmtor{38639};
inline constexpr FByte ModeGruppePactor{38640};
inline constexpr FByte ModeGruppefax{38641};
inline constexpr FByte ModeGruppesstv{38642};
inline constexpr FByte ModeGruppeatv{38643};
inline constexpr FBool chat_LEChatAuto{38644};
inline constexpr FBool nContScaleFelder{38645};
inline constexpr FBool nContScaleListe{38646};
inline constexpr FBool nContScaleAndere{38647};
inline constexpr FBool nContScaleSpeichern{38648};
inline constexpr FSmallInt ContScaleI{38649};
inline constexpr FBool nhttps_alle{38651};
inline constexpr FBool nCloudAnonym{38652};
inline constexpr FBool updatebereitinfo{38653};
inline constexpr FBool StartInfo_neu{38654};
inline constexpr FBool Datenschutz_autoexport{38655};
inline constexpr FSmallInt DatenschutzNr{38656};
inline constexpr FBool CloudOnlineLog_neu{38658};
inline constexpr FBool Calldatenfrage{38659};
inline constexpr FBool fleissigeUnterstuetzer{38660};
inline constexpr FBool NutzeApp{38661};
// The order is again left, top, height, width, then a state byte at 38670. It resembles the lex
// group in the other record, but with two bytes per value where that group has four, so the two
// cannot share one structure.
inline constexpr FSmallInt dxalarmleft{38662};
inline constexpr FSmallInt dxalarmtop{38664};
inline constexpr FSmallInt dxalarmheight{38666};
inline constexpr FSmallInt dxalarmwidth{38668};
inline constexpr FByte dxalarmstate{38670};
inline constexpr FByte BandgrenzenIARU{38671};
inline constexpr FBool LexEinstellungen{38672};
inline constexpr FBool nCallbookOptimierung{38673};
// Two blocks of one byte each stand side by side instead of one block of two. They can be put to
// use separately; the field behind them stays at 38676 in either case.
inline constexpr FBlock reserved_38674{38674, 1};
inline constexpr FBlock reserved_38675{38675, 1};
// Counterpart to nAppListBoxVollBtn_alt at 38586. Both bytes exist in a stored image and can
// differ, so reading code has to settle on one of them and must not expect them to agree.
inline constexpr FBool nAppListBoxVollBtn_neu{38676};
inline constexpr FBool externadifanzeigenListe{38677};
inline constexpr FBool webseitefest{38678};
inline constexpr FBool nNavigationskarte{38679};
inline constexpr FBool nCat_Standardtimer1{38680};
inline constexpr FBool externadifhrdfast{38681};
inline constexpr FBool nspaltenrelativ{38682};
inline constexpr FByte eqslimportausinbox{38683};
// Twenty flags for inclusion and, from 38704, twenty for exclusion. Flag i of the second array is
// 20 bytes behind flag i of the first. The layout does not prevent both from being set for the
// same i, so the code that evaluates them decides which one wins.
inline constexpr FArr<FBool> ExportmitQSL{38684, 20, 1};
inline constexpr FArr<FBool> ExportmitQSLnicht{38704, 20, 1};
inline constexpr FByte eqslimportinboxhaken{38724};
inline constexpr FByte wedbProgEndeLetzteKW{38725};
inline constexpr FByte wedbProgEndeLetzterMonat{38726};
inline constexpr FArr<FBool> webdbnaktiv{38727, 20, 1};
inline constexpr FBool lotwexportweb{38747};
inline constexpr FBool contestwebabfrageLoc{38748};
inline constexpr FBool CBauto_alteversion{38749};
inline constexpr FBool externadifvorgaben{38750};
// Flags for sources 1 to 3; those for 4 to 6 are at 39661 to 39663. Source n is at 38750 + n up to
// 3 and at 39657 + n from 4 on. Without that case distinction source 4 would change the first byte
// of appqrcodeaufloesung at 38754.
inline constexpr FBool externadif1auto{38751};
inline constexpr FBool externadif2auto{38752};
inline constexpr FBool externadif3auto{38753};
inline constexpr FStr appqrcodeaufloesung{38754, 10};
inline constexpr FBool nLabelRSTrErsetzung{38765};
inline constexpr FSmallInt StartBildnrNeu{38766};
// The flags of this group are interrupted by ExternADIFimmer at 38771, and
// ROzuVaz_infotext_nurwennonair is stored apart at 38797. The last mode is a text of 9 bytes,
// which puts the eight-byte frequency at 38782, not a multiple of eight, so it has to be copied
// out before use.
inline constexpr FBool ROzuVaz_Aktiv{38768};
inline constexpr FBool ROzuVaz_CatImmer{38769};
inline constexpr FBool ROzuVaz_offAnzeigen{38770};
inline constexpr FBool ExternADIFimmer{38771};
inline constexpr FBool ROzuVaz_merken{38772};
inline constexpr FStr ROzuVaz_lastmode{38773, 8};
inline constexpr FDouble ROzuVaz_lastfreq{38782};
inline constexpr FByte https_onlinelog{38790};
inline constexpr FBool napphttps{38791};
inline constexpr FBool contestwebabfrageName{38792};
inline constexpr FBool eqslimportfotobox{38793};
inline constexpr FBool Keyer_Schnellspeichern{38794};
inline constexpr FBool neqslfotobox_autospeichern{38795};
inline constexpr FBool webabfragen{38796};
inline constexpr FBool ROzuVaz_infotext_nurwennonair{38797};
inline constexpr FByte MaxBildgroesse{38798};
inline constexpr FBool nWebAsynchron{38799};
inline constexpr FBool nPreloads{38800};
inline constexpr FByte Clusterkarteanzeige{38801};
inline constexpr FBool Clusterkarteschriftschwarz_alt{38802};
inline constexpr FBool nCat_Standardtimer2{38803};
inline constexpr FBool nQSLVorschlag{38804};
inline constexpr FBool Edge{38805};
// Fifteen characters are exactly enough for the longest dotted IPv4 form: four groups of three
// digits and three dots. A written IPv6 form can be longer and would not fit into the 16 stored
// bytes.
inline constexpr FStr appPC_IP{38806, 15};
inline constexpr FBool ClusterkarteKontrast_alt{38822};
inline constexpr FStr qrzcom_pw2{38823, 10};
inline constexpr FInt KarteColorStat{38834};
inline constexpr FInt KarteLocColorStat{38838};
inline constexpr FStr Stat_DiagrammDashboard{38842, 6};
inline constexpr FByte Stat_DiagrammDashboardZeitablaufZR{38849};
inline constexpr FByte Stat_DiagrammDashboardZeitraumZR{38850};
inline constexpr FStr Stat_KarteDashboard{38851, 6};
inline constexpr FBool nStat_AnzeigeGearbeitetImDiagramm{38858};
inline constexpr FBool nStat_AnzeigeBestaetigtImDiagramm{38859};
inline constexpr FBool Stat_MitDeleted{38860};
inline constexpr FBool Stat_MitSDOK{38861};
inline constexpr FBool nKarteDXCCListe{38862};
inline constexpr FBool nKarteOrteListe{38863};
// The bunt values for the satellite map are scattered: land here, water at 38920 and the
// transparency flag at 38924. The nacht and kontrast values are grouped from 40440 on, in the
// order land, water, flag. A routine for the three colour schemes therefore needs explicit
// positions for bunt.
inline constexpr FInt SatKarteFestland_bunt{38864};
inline constexpr FBool satnurhoerbar{38868};
inline constexpr FBool satnuraktiv{38869};
inline constexpr FBool satnurfavoriten{38870};
inline constexpr FBool SatKartePhysis{38871};
inline constexpr FBool nDLKarteAuto{38872};
inline constexpr FBool nKartePrefixInteraktiv{38873};
inline constexpr FByte AuswahlQSOKeynr{38874};
inline constexpr FStr GlobAktSat{38875, 30};
// Cluster map colours for bunt: land, water and locator at 4 bytes each, then two flags. The
// contest map has the same build 268 bytes further on, from 39174. The LocFett flag has no nacht
// or kontrast version, so changing it affects the map in each scheme.
inline constexpr FInt ClusterKarteFestlandFarbe_bunt{38906};
inline constexpr FInt ClusterKarteWasserFarbe_bunt{38910};
inline constexpr FInt ClusterKarteLocFarbe_bunt{38914};
inline constexpr FBool ClusterKarteLocFett{38918};
inline constexpr FBool nClusterKarteWassertransparent_bunt{38919};
inline constexpr FInt SatKarteWasser_bunt{38920};
inline constexpr FBool nSatKarteWassertransparent_bunt{38924};
inline constexpr FBool SatKartePhysisBunt{38925};
inline constexpr FBool SatKarteKontrast{38926};
inline constexpr FInt Hauptfoto_geaendert{38927};
inline constexpr FBool nletzteSuchbegriffe_anzeigen{38931};
inline constexpr FBool nletzteSuchbegriffe_speichern{38932};
inline constexpr FBool nzeilenabstandGrossAllg{38933};
inline constexpr FInt spaltencolor{38934};
inline constexpr FBool nSpaltenHervorhebenAllg{38938};
inline constexpr FStr ClusterBrowSpalten{38939, 10};
inline constexpr FBool nClusterspaltenauto{38950};
inline constexpr FBool nClusterbandplangross{38951};
inline constexpr FBool nClusterspaltenlinien{38952};
// Same length of 200 bytes as ClusterGrossSpaltenVollbild at 208, so column data can be copied
// between the two states of the window without conversion. If the length of one is changed, the
// other has to follow.
inline constexpr FBlock ClusterGrossSpaltenVerkleinert{38953, 200};
inline constexpr FBool nStat_TabelleSchriftAnpassen{39153};
inline constexpr FBool ClusterKarteShapesgross{39154};
inline constexpr FBool ClusterBrowMax{39155};
inline constexpr FBool ClusterDXCCname{39156};
inline constexpr FBool ClusterDXCCflagge{39157};
inline constexpr FBool SpaltenHervorhebenLog{39158};
inline constexpr FBool Update_GleichUebersicht{39159};
inline constexpr FBool Update_ReleaseInfoGross{39160};
inline constexpr FBool Update_KeineCalldaten{39161};
inline constexpr FBool Update_KeineDXCCFotos{39162};
inline constexpr FBool Contest_ZARador{39163};
inline constexpr FBool Contest_Statistik{39164};
inline constexpr FBool Contest_Karte{39165};
inline constexpr FBool nEdge_nochnicht{39166};
inline constexpr FBool nClusterbandplanmodi{39167};
inline constexpr FSmallInt DXCCAwardSplitterBrowLeft{39168};
inline constexpr FSmallInt DXCCAwardSplitterZFTop{39170};
inline constexpr FBool DXCCAwardZFMitDXCCListe{39172};
inline constexpr FBool Contest_alt{39173};
inline constexpr FInt Contest_KarteFestlandFarbe_bunt{39174};
inline constexpr FInt Contest_KarteWasserFarbe_bunt{39178};
inline constexpr FInt Contest_KarteLocFarbe_bunt{39182};
inline constexpr FBool Contest_KarteLocFett{39186};
inline constexpr FBool nContest_KarteWassertransparent_bunt{39187};
// Top before left, as in the group for the normal window in the other record at 3487. There are
// just these two values for the maximised window; width and height exist once, in the other
// record. Restoring the window therefore needs both record images.
inline constexpr FSmallInt HauptWinTopMax{39188};
inline constexpr FSmallInt HauptWinLeftMax{39190};
inline constexpr FBool Contest_Multiinvers{39192};
inline constexpr FBool Stat_DiagrammLinien{39193};
inline constexpr FBool WebQSO_FensterKlein{39194};
inline constexpr FSmallInt Contest_StatWidth{39195};
inline constexpr FSmallInt Contest_KarteWidth{39197};
inline constexpr FSmallInt Contest_LogWidth{39199};
inline constexpr FBool callfett{39201};
inline constexpr FSmallInt Contest_RechtsWidthUKW{39202};
inline constexpr FSmallInt Contest_RechtsWidthStd{39204};
inline constexpr FByte EMailFeld{39206};
inline constexpr FBool WebQSO_FensterVerbergen{39207};
// Fifty values of 2 bytes, 39208 to 39307. With the index counted from zero the last value is at
// 39306; the number 50 limits the toolbar entries that can be stored.
inline constexpr FArr<FSmallInt> toolbarArr{39208, 50, 2};
inline constexpr FBool LC_DuplikatModeIgnorieren{39308};
inline constexpr FBool LC_DuplikatUTCIgnorieren{39309};
inline constexpr FBool LC_DuplikatBandStattFreq{39310};
inline constexpr FBool nLC_mitUebersicht{39311};
inline constexpr FBool nWebQSO_mitUebersicht{39312};
inline constexpr FBool nUebersichtsfensterAnimationen{39313};
inline constexpr FBool LE_EditAbstandGross{39314};
inline constexpr FBool aktal_endzeit{39315};
inline constexpr FBool aktal_station{39316};
inline constexpr FBool LE_hideminimiert{39317};
inline constexpr FBool Rechts_Expertenmodus{39318};
inline constexpr FBool Contest_QSOdirektsenden{39319};
// Thirteen placeholder flags, 39320 to 39332. Being named single bytes, they can be given a use
// one at a time without moving a neighbour. The fourteenth is not behind them but at 40156;
// position 39333 already belongs to nChat_HamsliveZeigen.
inline constexpr FBool nichtbenutzt1{39320};
inline constexpr FBool nichtbenutzt2{39321};
inline constexpr FBool nichtbenutzt3{39322};
inline constexpr FBool nichtbenutzt4{39323};
inline constexpr FBool nichtbenutzt5{39324};
inline constexpr FBool nichtbenutzt6{39325};
inline constexpr FBool nichtbenutzt7{39326};
inline constexpr FBool nichtbenutzt8{39327};
inline constexpr FBool nichtbenutzt9{39328};
inline constexpr FBool nichtbenutzt10{39329};
inline constexpr FBool nichtbenutzt11{39330};
inline constexpr FBool nichtbenutzt12{39331};
inline constexpr FBool nichtbenutzt13{39332};
inline constexpr FBool nChat_HamsliveZeigen{39333};
// Devices 3 and 4 have identical blocks of 146 bytes, from 39334 and 39480. A field of device 4 is
// found by adding 146 to that of device 3: the address at 39344 becomes 39490, catoffset33 at
// 39472 becomes 39618. Devices 1 and 2 cannot be reached by such a step.
inline constexpr FByte CAT_Hersteller3{39334};
inline constexpr FByte CAT_Typ3{39335};
inline constexpr FStr CAT_Baud3{39336, 6};
inline constexpr FByte CAT_Port3{39343};
inline constexpr FStr CAT_Adr3{39344, 4};
inline constexpr FBool nCAT_VCC3{39349};
inline constexpr FBool CAT_1SB3{39350};
inline constexpr FBool CAT_RTS13{39351};
inline constexpr FByte CAT_RTS23{39352};
inline constexpr FByte CAT_DTR23{39353};
inline constexpr FStr cat_typname3{39354, 49};
inline constexpr FBool ncatmode3{39404};
inline constexpr FBool ncatmoder3{39405};
inline constexpr FBool ncatzurueck3{39406};
inline constexpr FBool mitcatcomm23_{39407};
inline constexpr FDouble catoffsetvon13{39408};
inline constexpr FDouble catoffsetvon23{39416};
inline constexpr FDouble catoffsetvon33{39424};
inline constexpr FDouble catoffsetbis13{39432};
inline constexpr FDouble catoffsetbis23{39440};
inline constexpr FDouble catoffsetbis33{39448};
inline constexpr FDouble catoffset13{39456};
inline constexpr FDouble catoffset23{39464};
inline constexpr FDouble catoffset33{39472};
// End of this block is 39480 + 146 = 39626, where the two autotrennen flags for devices 3 and 4
// stand outside the blocks. Copying one device to the other by its 146 bytes leaves that flag out,
// so it has to be copied on its own.
inline constexpr FByte CAT_Hersteller4{39480};
inline constexpr FByte CAT_Typ4{39481};
inline constexpr FStr CAT_Baud4{39482, 6};
inline constexpr FByte CAT_Port4{39489};
inline constexpr FStr CAT_Adr4{39490, 4};
inline constexpr FBool nCAT_VCC4{39495};
inline constexpr FBool CAT_1SB4{39496};
inline constexpr FBool CAT_RTS14{39497};
inline constexpr FByte CAT_RTS24{39498};
inline constexpr FByte CAT_DTR24{39499};
inline constexpr FStr cat_typname4{39500, 49};
inline constexpr FBool ncatmode4{39550};
inline constexpr FBool ncatmoder4{39551};
inline constexpr FBool ncatzurueck4{39552};
inline constexpr FBool mitcatcomm24_{39553};
inline constexpr FDouble catoffsetvon14{39554};
inline constexpr FDouble catoffsetvon24{39562};
inline constexpr FDouble catoffsetvon34{39570};
inline constexpr FDouble catoffsetbis14{39578};
inline constexpr FDouble catoffsetbis24{39586};
inline constexpr FDouble catoffsetbis34{39594};
inline constexpr FDouble catoffset14{39602};
inline constexpr FDouble catoffset24{39610};
inline constexpr FDouble catoffset34{39618};
inline constexpr FBool CATautotrennen3{39626};
inline constexpr FBool CATautotrennen4{39627};
// Five fields for rotor 2, without timer, interval and auto. The type name is at 39638, 10 bytes
// from the start of the group; for rotor 1 it is 14 bytes from the start (35291 to 35305), because
// the polling values lie between. Rotor_Nr follows at 39659.
inline constexpr FStr Rotor_Baud2{39628, 6};
inline constexpr FByte Rotor_Port2{39635};
inline constexpr FBool Rotor_VCC2{39636};
inline constexpr FBool Rotor_1SB2{39637};
inline constexpr FStr Rotor_Typ2{39638, 20};
inline constexpr FByte Rotor_Nr{39659};
inline constexpr FBool Update_KeinNeustart{39660};
inline constexpr FBool externadif4auto{39661};
inline constexpr FBool externadif5auto{39662};
inline constexpr FBool externadif6auto{39663};
inline constexpr FBool zeilenhervorhebenCluster{39664};
inline constexpr FByte dummy__{39665};
inline constexpr FByte lotwimportDataUmbenennen_FT4{39666};
inline constexpr FByte lotwimportDataUmbenennen_Vara{39667};
// Four neutral map colours with a trailing underscore. The colours for the separate schemes are
// other fields, from FarbeNeutralFestland_bunt at 40095 on. Within this group a flag at 39672
// separates the first colour from the next, so the colours are at 39668, 39673, 39677 and 39681,
// not at steps of four from the start.
inline constexpr FInt Karte_FarbenNeutral_Festland_{39668};
inline constexpr FBool Karte_FarbenNeutral_Wassertransparent{39672};
inline constexpr FInt Karte_FarbenNeutral_Wasser_{39673};
inline constexpr FInt Karte_FarbenNeutral_Orte_{39677};
inline constexpr FInt Karte_FarbenNeutral_Ortsnamen_{39681};
inline constexpr FBool Karte_FarbenNeutral_Umrisse{39685};
inline constexpr FBool Karte_FarbenPhysis_Wassertransparent{39686};
inline constexpr FBool Karte_FarbenPolitisch_Wassertransparent{39687};
inline constexpr FBool Karte_FarbenDL_Wassertransparent{39688};
inline constexpr FBool Karte_Locatorfett{39689};
inline constexpr FByte Karte_Schriftgroesse{39690};
inline constexpr FBool Autobackhinweis_Wochentage{39691};
inline constexpr FBool nContest_AuswahlZuerst{39692};
inline constexpr FBool Cluster_BeimLetztenAufrufGenutzt{39693};
inline constexpr FBool nContest_KarteSpots15min{39694};
// Two texts for bands with 30 characters and two for modes with 5, each pair in the order DXCC,
// DOK: 39695, 39726, 39757, 39763. The distance from DXCC to DOK is 31 for bands and 6 for modes.
// The last one ends before 39769.
inline constexpr FStr Stat_MatrixBaenderDXCC{39695, 30};
inline constexpr FStr Stat_MatrixBaenderDOK{39726, 30};
inline constexpr FStr Stat_MatrixModiDXCC{39757, 5};
inline constexpr FStr Stat_MatrixModiDOK{39763, 5};
// Three indexes for Nacht and three for Kontrast, each in the order pol, phys, dl, one byte
// apiece. The bunt indexes in the other record have the same order but four bytes each. Index m of
// scheme s, with Nacht as 0 and Kontrast as 1, is at 39769 + 3 * s + m.
inline constexpr FByte farbenindexpolNacht{39769};
inline constexpr FByte farbenindexphysNacht{39770};
inline constexpr FByte farbenindexdlNacht{39771};
inline constexpr FByte farbenindexpolKontrast{39772};
inline constexpr FByte farbenindexphysKontrast{39773};
inline constexpr FByte farbenindexdlKontrast{39774};
// 2 * 20 integers give 160 bytes, 39775 to 39934. With the 4 rows of farbenpol1 in the other
// record that makes 6 rows; a running row of 4 or 5 becomes 0 or 1 here. The table farbendl2
// behind it continues farbendl1 in the same way.
inline constexpr FArr2<FInt> farbenpol2{39775, 2, 20};
inline constexpr FArr2<FInt> farbendl2{39935, 2, 20};
// Five map elements with three schemes each, and the scheme changes fastest: bunt, Nacht,
// Kontrast. Element e and scheme s, counted from zero, are at 40095 + 12 * e + 4 * s. Place names
// (e = 3) in Kontrast (s = 2) are at 40139. In the satellite, cluster and contest colours from
// 40440 the scheme is the outer order instead.
inline constexpr FInt FarbeNeutralFestland_bunt{40095};
inline constexpr FInt FarbeNeutralFestland_Nacht{40099};
inline constexpr FInt FarbeNeutralFestland_Kontrast{40103};
inline constexpr FInt FarbeNeutralWasser_bunt{40107};
inline constexpr FInt FarbeNeutralWasser_Nacht{40111};
inline constexpr FInt FarbeNeutralWasser_Kontrast{40115};
inline constexpr FInt FarbeNeutralStadt_bunt{40119};
inline constexpr FInt FarbeNeutralStadt_Nacht{40123};
inline constexpr FInt FarbeNeutralStadt_Kontrast{40127};
inline constexpr FInt FarbeNeutralOrtsnamen_bunt{40131};
inline constexpr FInt FarbeNeutralOrtsnamen_Nacht{40135};
inline constexpr FInt FarbeNeutralOrtsnamen_Kontrast{40139};
inline constexpr FInt FarbeNeutralLoc_bunt{40143};
inline constexpr FInt FarbeNeutralLoc_Nacht{40147};
inline constexpr FInt FarbeNeutralLoc_Kontrast{40151};
inline constexpr FBool Karte_KleineKreise{40155};
inline constexpr FBool nichtbenutzt14{40156};
inline constexpr FBool nKarte_ZoomSchalterAnzeigen{40157};
inline constexpr FBool nKarte_DetailSchalterAnzeigen{40158};
inline constexpr FBool nKarte_KoordinatenAnzeigen{40159};
inline constexpr FBool Karte_StatKreiseVoll{40160};
inline constexpr FByte Karte_StatKreiseGroesse{40161};
inline constexpr FBool BrowUebernahmeMax{40162};
inline constexpr FByte Rechts_MinMax{40163};
inline constexpr FInt Update_Exeneugroesse{40164};
// Six characters, while sQSLversendenDruck at 35399 holds twenty. The two settings have like names
// but not like limits, so a value taken over from print to e-mail has to be checked for length.
inline constexpr FStr sQSLversendenEMail{40168, 6};
inline constexpr FBool Label_AnsichtListe{40175};
inline constexpr FBool externadifloc{40176};
inline constexpr FBool Statistik_nurbestaetigtIOTA{40177};
inline constexpr FBool Statistik_nurbestaetigtDOK{40178};
inline constexpr FBool Statistik_nurbestaetigtLDK{40179};
// Twenty strings of 11 bytes without a break, M1 to M10 and then L1 to L10, 40180 to 40399. M slot
// k is at 40180 + 11 * (k - 1), the L slot 110 bytes further on: M7 at 40246, L7 at 40356. The _1
// strings have the same capacity but are split after slot 6.
inline constexpr FStr M1_3{40180, 10};
inline constexpr FStr M2_3{40191, 10};
inline constexpr FStr M3_3{40202, 10};
inline constexpr FStr M4_3{40213, 10};
inline constexpr FStr M5_3{40224, 10};
inline constexpr FStr M6_3{40235, 10};
inline constexpr FStr M7_3{40246, 10};
inline constexpr FStr M8_3{40257, 10};
inline constexpr FStr M9_3{40268, 10};
inline constexpr FStr M10_3{40279, 10};
inline constexpr FStr L1_3{40290, 10};
inline constexpr FStr L2_3{40301, 10};
inline constexpr FStr L3_3{40312, 10};
inline constexpr FStr L4_3{40323, 10};
inline constexpr FStr L5_3{40334, 10};
inline constexpr FStr L6_3{40345, 10};
inline constexpr FStr L7_3{40356, 10};
inline constexpr FStr L8_3{40367, 10};
inline constexpr FStr L9_3{40378, 10};
inline constexpr FStr L10_3{40389, 10};
inline constexpr FBool Label_DruckInBloecken{40400};
inline constexpr FBool nLabel_PlatzhalterBlau{40401};
inline constexpr FSmallInt PageSkal{40402};
inline constexpr FBool Contest_MeldungenUnterdruecken{40404};
inline constexpr FBool import_nurqslr{40405};
inline constexpr FBool Export_DCLQTH{40406};
inline constexpr FBool iSucheSenden_alt{40407};
inline constexpr FBool nKarte_LEAutoZoom{40408};
inline constexpr FBool Kontrast{40409};
// Text with up to 19 characters, followed at 40430 by a four-byte value for the last check. The
// two belong to the same data but have different forms, so each needs its own conversion before
// they are compared.
inline constexpr FStr UpdLetztPrefixCtyAendDatum{40410, 19};
inline constexpr FInt Update_LastCheckprefixCtyDaten{40430};
inline constexpr FBool nDBListe_HintLabel{40434};
inline constexpr FBool KVCallCloudBatch{40435};
// The parse flag for callbook 1, apart from those for 2 to 5 at 34008. Calculating back from there
// would give 34007 for number 1, which is the last byte of CallbookName5.
inline constexpr FBool CallbookParse1{40436};
inline constexpr FBool Nacht_KontrastSchwaecher{40437};
inline constexpr FBool AllFontBold{40438};
inline constexpr FBool LE_AnzeigeQSOsMitCallBeiEdit{40439};
// Map settings for the nacht scheme in 35 bytes: satellite map with two colours and a flag, then
// three cluster colours, three contest colours and the two flags for cluster and contest. The
// flags of these two maps are not next to their colours but at the end, at 40473 and 40474.
inline constexpr FInt SatKarteFestland_nacht{40440};
inline constexpr FInt SatKarteWasser_nacht{40444};
inline constexpr FBool nSatKarteWassertransparent_nacht{40448};
inline constexpr FInt ClusterKarteFestlandFarbe_nacht{40449};
inline constexpr FInt ClusterKarteWasserFarbe_nacht{40453};
inline constexpr FInt ClusterKarteLocFarbe_nacht{40457};
inline constexpr FInt Contest_KarteFestlandFarbe_nacht{40461};
inline constexpr FInt Contest_KarteWasserFarbe_nacht{40465};
inline constexpr FInt Contest_KarteLocFarbe_nacht{40469};
inline constexpr FBool nClusterKarteWassertransparent_nacht{40473};
inline constexpr FBool nContest_KarteWassertransparent_nacht{40474};
// Repeats the nacht block 35 bytes further on, field by field: 40440 + 35 = 40475, 40474 + 35 =
// 40509. A routine can choose between the two schemes with that distance. The bunt scheme has to
// be treated separately, as its fields are spread between 38864 and 39187.
inline constexpr FInt SatKarteFestland_kontrast{40475};
inline constexpr FInt SatKarteWasser_kontrast{40479};
inline constexpr FBool nSatKarteWassertransparent_kontrast{40483};
inline constexpr FInt ClusterKarteFestlandFarbe_kontrast{40484};
inline constexpr FInt ClusterKarteWasserFarbe_kontrast{40488};
inline constexpr FInt ClusterKarteLocFarbe_kontrast{40492};
inline constexpr FInt Contest_KarteFestlandFarbe_kontrast{40496};
inline constexpr FInt Contest_KarteWasserFarbe_kontrast{40500};
inline constexpr FInt Contest_KarteLocFarbe_kontrast{40504};
inline constexpr FBool nClusterKarteWassertransparent_kontrast{40508};
inline constexpr FBool nContest_KarteWassertransparent_kontrast{40509};
// Here the larger number comes first: 10 rows with 4 values each, 160 bytes. The 10 matches the 4
// + 6 rows of the two farbenphysBasis tables, so a running row number from 0 to 9 can be used here
// without the shift that the second table needs.
inline constexpr FArr2<FInt> farbenphysZusatz{40510, 10, 4};
inline constexpr FBool nKarte_Schriftunterlegung{40670};
inline constexpr FBool eqslimportSWL{40671};
inline constexpr FStr Label_EMailHGbildname{40672, 255};
inline constexpr FByte LastKV6Layout{40928};
inline constexpr FBool nLE_FontskalSchalter_alt{40929};
inline constexpr FBool KalenderStartMitMo{40930};
inline constexpr FBool Contest_KarteSpotsImmer{40931};
inline constexpr FBool nKarte_AngabenTransparent{40932};
inline constexpr FBool Karte_SucheAn{40933};
inline constexpr FBool nLE_QSLviaAuto{40934};
// Twin of the group at 4292, 36643 bytes further on, up to the end of import_statcheckBaender at
// 40985. The three fields behind it, modialle, Baender4 and Baender60, are adjacent here from
// 40986 to 40988, while their twins are at 6034, 37976 and 37978. A copy from one group to the
// other thus needs one range and three single bytes.
inline constexpr FBool import_statcheckQSOEing{40935};
inline constexpr FBool nimport_statcheckImport{40936};
inline constexpr FBool import_statcheckFrage{40937};
inline constexpr FBool import_statcheckNeuCall{40938};
inline constexpr FBool import_statchecknichtgearbeitet{40939};
inline constexpr FBool import_statchecknichtbandg{40940};
inline constexpr FBool import_statchecknichtbandb{40941};
inline constexpr FBool import_statchecknichtbandmodeg{40942};
inline constexpr FBool import_statchecknichtbandmodeb{40943};
inline constexpr FArr<FByte> import_statcheckFelder{40944, 19, 1};
inline constexpr FArr<FByte> import_statcheckModi{40963, 6, 1};
inline constexpr FArr<FByte> import_statcheckBaender{40969, 17, 1};
inline constexpr FBool import_statcheckmodialle{40986};
inline constexpr FBool import_statcheckBaender4{40987};
inline constexpr FBool import_statcheckBaender60{40988};
inline constexpr FBool nWasserzeichen{40989};
// Several settings exist twice, once as an _alt field and once with KV7 in the name, and the pairs
// are not interchangeable. SortDatumVierteljahr keeps its type (35707), iSucheSenden changes from
// flag to byte (40407 and 40992), and the names for Fensteranfasser (35713) and FontskalSchalter
// (40929) lose their leading n. A value cannot be carried over without checking type and sense.
inline constexpr FByte SortDatumVierteljahr_KV7{40990};
inline constexpr FBool Fensteranfasser_KV7{40991};
inline constexpr FByte iSucheSenden_KV7{40992};
inline constexpr FByte kv7info{40993};
inline constexpr FBool EMailProg6{40994};
inline constexpr FBool LE_FontskalSchalterKV7{40995};
inline constexpr FBool Listen_fett{40996};
inline constexpr FBool Label_AnsichtListeKlein{40997};
inline constexpr FBool Liste_SeiteHochrunter{40998};
inline constexpr FByte kv7kv6info{40999};
// Four flags formed from two choices: Baender or Modi changes fastest, Alarm or StatTab second.
// Their order is 41000 for bands and 41001 for modes in the alarm, then 41002 and 41003 for the
// table, so exchanging the two middle constants would mix up mode and target.
inline constexpr FBool Stat_DXCluster_Baender_AlarmWieDX{41000};
inline constexpr FBool Stat_DXCluster_Modi_AlarmWieDX{41001};
inline constexpr FBool Stat_DXCluster_Baender_StatTabWieDX{41002};
inline constexpr FBool Stat_DXCluster_Modi_StatTabWieDX{41003};
inline constexpr FBool Stat_Uebersicht_DiagrammCallQSO{41004};
inline constexpr FBool webqso_nurwennaktiv{41005};
inline constexpr FBool LC_DuplikatModeGruppen{41006};
inline constexpr FBool Contest_ListeMitFreq{41007};
inline constexpr FBool nContest_ListeMitNameQTH{41008};
// Five characters in 6 bytes, and the same again at 41015 for the received report. The two names
// differ in one letter, s or r, and have equal widths, so a mix-up is not visible in the layout
// list. The second text ends at 41020, directly before the free space.
inline constexpr FStr LE_VRSTsdigi{41009, 5};
inline constexpr FStr LE_VRSTrdigi{41015, 5};
// Free space up to the end of the record: 41021 + 9387 = 50408. A new field can be placed at its
// start if the block gives up the same number of bytes: a four-byte value at 41021 leaves the
// block at 41025 with length 9383. Positions before it and the record size then stay as they are.
inline constexpr FBlock dummy{41021, 9387};

// Every field with its position, in record order (layout checks).
inline constexpr TFeldInfo alle[] = {
    {"dele", 0, 4, false},
    {"autore", 4, 4, false},
    {"ClusterKleinSpalten_", 8, 200, false},
    {"ClusterGrossSpaltenVollbild", 208, 200, false},
    {"WAGSpalten_", 408, 400, false},
    {"WAGKorrSpalten_", 808, 260, false},
    {"ClusterWAGSpalten_", 1068, 200, false},
    {"XMASSpalten_", 1268, 400, false},
    {"M1_1", 1668, 11, false},
    {"M2_1", 1679, 11, false},
    {"M3_1", 1690, 11, false},
    {"M4_1", 1701, 11, false},
    {"M5_1", 1712, 11, false},
    {"M6_1", 1723, 11, false},
    {"LabelLinksSpalten_", 1734, 104, false},
    {"LabelRechtsSpalten_", 1838, 104, false},
    {"LabelLinksSpaltenIndexe", 1942, 52, false},
    {"LabelRechtsSpaltenIndexe", 1994, 52, false},
    {"aktal_Name", 2046, 1, false},
    {"aktal_qth", 2047, 1, false},
    {"aktal_loc", 2048, 1, false},
    {"aktal_dok", 2049, 1, false},
    {"aktal_dxcc", 2050, 1, false},
    {"aktal_waz", 2051, 1, false},
    {"aktal_itu", 2052, 1, false},
    {"aktal_wae", 2053, 1, false},
    {"aktal_prefixloc", 2054, 1, false},
    {"aktal_abfrage", 2055, 1, false},
    {"aktal_menue", 2056, 1, false},
    {"DF_animiert", 2057, 1, false},
    {"DF_Typ", 2058, 1, false},
    {"DF_Farbe", 2059, 4, false},
    {"DF_RandFarbe", 2063, 4, false},
    {"DF_Schriftfarbe", 2067, 4, false},
    {"DF_Schriftname", 2071, 21, false},
    {"DF_Schriftgroesse", 2092, 2, false},
    {"DF_breite", 2094, 2, false},
    {"DF_hoehe", 2096, 2, false},
    {"DF_anpassen", 2098, 1, false},
    {"DF_schattiert", 2099, 1, false},
    {"aktal_ldok", 2100, 1, false},
    {"M1nvis", 2101, 1, false},
    {"M2nvis", 2102, 1, false},
    {"M3nvis", 2103, 1, false},
    {"M4nvis", 2104, 1, false},
    {"M5nvis", 2105, 1, false},
    {"M6nvis", 2106, 1, false},
    {"L1__1", 2107, 11, false},
    {"L2_1", 2118, 11, false},
    {"L3_1", 2129, 11, false},
    {"L4_1", 2140, 11, false},
    {"L5_1", 2151, 11, false},
    {"L6_1", 2162, 11, false},
    {"L1nvis", 2173, 1, false},
    {"L2nvis", 2174, 1, false},
    {"L3nvis", 2175, 1, false},
    {"L4nvis", 2176, 1, false},
    {"L5nvis", 2177, 1, false},
    {"L6nvis", 2178, 1, false},
    {"nLayoutKv3", 2179, 1, true},
    {"farbenphysBasis2", 2180, 480, false},
    {"startmusik", 2660, 1, false},
    {"startcw", 2661, 1, false},
    {"Stat_EineDiagramm", 2662, 1, false},
    {"Stat_EineKarte", 2663, 1, false},
    {"Stat_EineListe", 2664, 1, false},
    {"LayoutNr_veraltet", 2665, 1, true},
    {"EingCaptionPanelColor", 2666, 4, false},
    {"EingPanelColor", 2670, 4, false},
    {"EingSchriftColor", 2674, 4, false},
    {"Backupdir", 2678, 256, true},
    {"ImportPfad", 2934, 256, false},
    {"ImportArt", 3190, 1, false},
    {"ImportDatei", 3191, 256, false},
    {"lbwahlSortierung", 3447, 1, false},
    {"hgdatenimportdatei", 3448, 256, false},
    {"hgdatenimportart", 3704, 1, false},
    {"hgdatenimportfeld", 3705, 1, false},
    {"dokimportdatei", 3706, 256, false},
    {"dokimportart", 3962, 1, false},
    {"dokimportfeld", 3963, 1, false},
    {"ldkimportdatei", 3964, 256, false},
    {"ldkimportart", 4220, 1, false},
    {"ldkimportfeld", 4221, 1, false},
    {"CAT_Hersteller1", 4222, 1, false},
    {"CAT_Typ1", 4223, 1, false},
    {"CAT_Baud1", 4224, 7, false},
    {"CAT_Port1", 4231, 1, false},
    {"CAT_Adr1", 4232, 5, false},
    {"SucheIOTAFuzzy", 4237, 1, false},
    {"SucheCallEditFuzzy", 4238, 1, false},
    {"SucheLDKFuzzy", 4239, 1, false},
    {"SuchePrefixFuzzy", 4240, 1, false},
    {"CAT_Timer", 4241, 1, false},
    {"CAT_Intervall", 4242, 2, false},
    {"CAT_auto", 4244, 1, false},
    {"nFarbMenue", 4245, 1, true},
    {"UpdLetztUpd_", 4246, 4, false},
    {"UpdLetztCall", 4250, 4, false},
    {"UpdLetztPrefix", 4254, 4, false},
    {"UpdLetztIOTA", 4258, 4, false},
    {"UpdLetztDOK", 4262, 4, false},
    {"UpdLetztLDK", 4266, 4, false},
    {"UpdLetztSAT", 4270, 4, false},
    {"UpdLetztQSLM", 4274, 4, false},
    {"UpdLetztHilfe", 4278, 4, false},
    {"UpdDownloadUpd", 4282, 1, true},
    {"UpdDownloadCall", 4283, 1, true},
    {"UpdDownloadPrefix", 4284, 1, true},
    {"UpdDownloadIOTA", 4285, 1, true},
    {"UpdDownloadDOK", 4286, 1, true},
    {"UpdDownloadLDK", 4287, 1, true},
    {"UpdDownloadSAT", 4288, 1, true},
    {"UpdDownloadQSLM", 4289, 1, true},
    {"UpdDownloadHilfe", 4290, 1, true},
    {"UpdMonat", 4291, 1, true},
    {"autoqslQSOEing", 4292, 1, false},
    {"autoqslImport", 4293, 1, false},
    {"autoqslFrage", 4294, 1, false},
    {"autoqslNeuCall", 4295, 1, false},
    {"AutoQSLnichtgearbeitet", 4296, 1, false},
    {"AutoQSLnichtbandg", 4297, 1, false},
    {"AutoQSLnichtbandb", 4298, 1, false},
    {"AutoQSLnichtbandmodeg", 4299, 1, false},
    {"AutoQSLnichtbandmodeb", 4300, 1, false},
    {"AutoqslFelder", 4301, 19, false},
    {"AutoqslModi", 4320, 6, false},
    {"AutoqslBaender", 4326, 17, false},
    {"auswFeldnur1", 4343, 1, false},
    {"auswFeldnur2", 4344, 1, false},
    {"auswFeldnur3", 4345, 1, false},
    {"auswFeldnur4", 4346, 1, false},
    {"auswOpnur1", 4347, 1, false},
    {"auswOpnur2", 4348, 1, false},
    {"auswOpnur3", 4349, 1, false},
    {"auswOpnur4", 4350, 1, false},
    {"auswWertnur1", 4351, 21, false},
    {"auswWertnur2", 4372, 21, false},
    {"auswWertnur3", 4393, 21, false},
    {"auswWertnur4", 4414, 21, false},
    {"auswFeldnicht1", 4435, 1, false},
    {"auswFeldnicht2", 4436, 1, false},
    {"auswFeldnicht3", 4437, 1, false},
    {"auswFeldnicht4", 4438, 1, false},
    {"auswOpnicht1", 4439, 1, false},
    {"auswOpnicht2", 4440, 1, false},
    {"auswOpnicht3", 4441, 1, false},
    {"auswOpnicht4", 4442, 1, false},
    {"auswWertnicht1", 4443, 21, false},
    {"auswWertnicht2", 4464, 21, false},
    {"auswWertnicht3", 4485, 21, false},
    {"auswWertnicht4", 4506, 21, false},
    {"nzahlrechts", 4527, 1, false},
    {"nCAT_VCC1", 4528, 1, false},
    {"nMitNull", 4529, 1, false},
    {"ModiZus", 4530, 1313, false},
    {"ModiZusTab1", 5843, 180, false},
    {"aktal_autoqsl", 6023, 1, false},
    {"VersatzH", 6024, 4, false},
    {"VersatzV", 6028, 4, false},
    {"NullZeit", 6032, 1, false},
    {"_nDoppelPuffer", 6033, 1, true},
    {"autoqslmodialle", 6034, 1, false},
    {"backupZeitsteuerung", 6035, 10, false},
    {"backupPacken", 6045, 10, false},
    {"backupautonuraktLog", 6055, 1, false},
    {"backupZeitsteuerungLDate", 6056, 40, false},
    {"backupUnterverzeichnis_", 6096, 10, false},
    {"backupVerzeichnisseloeschen", 6106, 10, false},
    {"backupautolastpfad", 6116, 11, false},
    {"DiagrammHGColor", 6127, 4, false},
    {"DiagrammDHGColor", 6131, 4, false},
    {"DiagrammRahmenColor", 6135, 4, false},
    {"DiagrammHorizColor", 6139, 4, false},
    {"DiagrammAchsenColor", 6143, 4, false},
    {"DiagrammSchriftColor", 6147, 4, false},
    {"DiagrammColors", 6151, 1, false},
    {"DiagrammValues", 6152, 742, false},
    {"EinzelModi", 6894, 390, false},
    {"Druckdialogeinstellung", 7284, 6250, false},
    {"HTMLdialogeinstellung", 13534, 20400, false},
    {"Exportdialogeinstellungcsv", 33934, 30, false},
    {"CallbookName2", 33964, 11, false},
    {"CallbookName3", 33975, 11, false},
    {"CallbookName4", 33986, 11, false},
    {"CallbookName5", 33997, 11, false},
    {"CallbookParse2", 34008, 1, false},
    {"CallbookParse3", 34009, 1, false},
    {"CallbookParse4", 34010, 1, false},
    {"CallbookParse5", 34011, 1, false},
    {"CallbookAF8", 34012, 1, false},
    {"CallbookReihenfolge", 34013, 6, false},
    {"nMitHauptmenue", 34019, 1, true},
    {"ModeAmtor", 34020, 11, false},
    {"ModePactor", 34031, 11, false},
    {"Modefax", 34042, 11, false},
    {"Modesstv", 34053, 11, false},
    {"Modeatv", 34064, 11, false},
    {"ZeigeKalender", 34075, 1, false},
    {"nMonthKalender", 34076, 1, false},
    {"CallbookWeb2", 34077, 1, false},
    {"CallbookWeb3", 34078, 1, false},
    {"CallbookWeb4", 34079, 1, false},
    {"CallbookWeb5", 34080, 1, false},
    {"AllFontName", 34081, 101, false},
    {"AllFontSize", 34182, 1, false},
    {"QSLart", 34183, 105, false},
    {"QSLb", 34288, 5, false},
    {"QSLv", 34293, 5, false},
    {"QSLs", 34298, 5, false},
    {"QSLfarbe", 34303, 20, false},
    {"L1doc", 34323, 1, false},
    {"L2doc", 34324, 1, false},
    {"L3doc", 34325, 1, false},
    {"L4doc", 34326, 1, false},
    {"L5doc", 34327, 1, false},
    {"L6doc", 34328, 1, false},
    {"M1doc", 34329, 1, false},
    {"M2doc", 34330, 1, false},
    {"M3doc", 34331, 1, false},
    {"M4doc", 34332, 1, false},
    {"M5doc", 34333, 1, false},
    {"M6doc", 34334, 1, false},
    {"L1link", 34335, 1, false},
    {"L2link", 34336, 1, false},
    {"L3link", 34337, 1, false},
    {"L4link", 34338, 1, false},
    {"L5link", 34339, 1, false},
    {"L6link", 34340, 1, false},
    {"M1link", 34341, 1, false},
    {"M2link", 34342, 1, false},
    {"M3link", 34343, 1, false},
    {"M4link", 34344, 1, false},
    {"M5link", 34345, 1, false},
    {"M6link", 34346, 1, false},
    {"_cebaud", 34347, 4, true},
    {"_ceepuffer", 34351, 4, true},
    {"_ceapuffer", 34355, 4, true},
    {"_cestopbits", 34359, 4, true},
    {"_cebytesize", 34363, 4, true},
    {"_ceparitaet", 34367, 4, true},
    {"_ceflags", 34371, 4, true},
    {"_cegueltig", 34375, 1, true},
    {"cat_typname1", 34376, 50, false},
    {"nfrageende", 34426, 1, false},
    {"CAT_1SB1", 34427, 1, false},
    {"stat_reiterimmer", 34428, 1, false},
    {"Modertty", 34429, 11, false},
    {"nem2008", 34440, 1, true},
    {"CallSuffixe2", 34441, 63, false},
    {"UpdLetztBildertausch", 34504, 4, false},
    {"UpdDownloadBildertausch", 34508, 1, true},
    {"_clusterdxdesenden", 34509, 1, true},
    {"blinde", 34510, 1, false},
    {"aktal_ldk", 34511, 1, false},
    {"aktal_qslvia", 34512, 1, false},
    {"GPS_Baud", 34513, 7, false},
    {"GPS_Port", 34520, 1, false},
    {"GPS_Timer", 34521, 1, false},
    {"GPS_Intervall", 34522, 2, false},
    {"GPS_auto", 34524, 1, false},
    {"GPS_VCC", 34525, 1, false},
    {"GPS_1SB", 34526, 1, false},
    {"Kalenderwoechentlichaktualisieren", 34527, 1, false},
    {"KalenderLetztdatum", 34528, 4, false},
    {"dummy2", 34532, 20, true},
    {"dummy3", 34552, 1, true},
    {"eqslimporteqslssetzen", 34553, 1, false},
    {"eqslimportneqslrsetzen", 34554, 1, false},
    {"eqslimporteqslutcsetzen", 34555, 1, false},
    {"eqslimporteqslaendern", 34556, 1, false},
    {"eqslimporteqslsc", 34557, 1, false},
    {"eqslimporteqslrc", 34558, 1, false},
    {"eqslimportneqslrsttausch", 34559, 1, false},
    {"kalenderseitebeistart", 34560, 1, false},
    {"clustertabbeistart", 34561, 1, false},
    {"FeldListeWidth", 34562, 36, false},
    {"CallbookImmerueberschreiben", 34598, 1, false},
    {"mitcatcomm21_", 34599, 1, true},
    {"qslsts4__", 34600, 1, true},
    {"qsls2ts4_alt__", 34601, 1, true},
    {"ncatzurueck1", 34602, 1, false},
    {"CAT_RTS11", 34603, 1, false},
    {"AutoQSLNfuerkeine", 34604, 1, false},
    {"CAT_RTS21", 34605, 1, false},
    {"CAT_DTR21", 34606, 1, false},
    {"catmodetrx11", 34607, 11, false},
    {"catmodetrx21", 34618, 11, false},
    {"catmodetrx31", 34629, 11, false},
    {"catmodetrx41", 34640, 11, false},
    {"catmodetrx51", 34651, 11, false},
    {"catmodetrx61", 34662, 11, false},
    {"catmodeprog11", 34673, 11, false},
    {"catmodeprog21", 34684, 11, false},
    {"catmodeprog31", 34695, 11, false},
    {"catmodeprog41", 34706, 11, false},
    {"catmodeprog51", 34717, 11, false},
    {"catmodeprog61", 34728, 11, false},
    {"catoffsetvon11", 34739, 8, false},
    {"catoffsetvon21", 34747, 8, false},
    {"catoffsetvon31", 34755, 8, false},
    {"catoffsetbis11", 34763, 8, false},
    {"catoffsetbis21", 34771, 8, false},
    {"catoffsetbis31", 34779, 8, false},
    {"catoffset11", 34787, 8, false},
    {"catoffset21", 34795, 8, false},
    {"catoffset31", 34803, 8, false},
    {"CAT_autohide", 34811, 1, false},
    {"keineflaggendatenedit", 34812, 1, false},
    {"ncatmode1", 34813, 1, false},
    {"ncatmoder1", 34814, 1, false},
    {"CAT_Hersteller2", 34815, 1, false},
    {"CAT_Typ2", 34816, 1, false},
    {"CAT_Baud2", 34817, 7, false},
    {"CAT_Port2", 34824, 1, false},
    {"CAT_Adr2", 34825, 5, false},
    {"CAT_Nr", 34830, 1, false},
    {"nCAT_VCC2", 34831, 1, false},
    {"CAT_1SB2", 34832, 1, false},
    {"CAT_RTS12", 34833, 1, false},
    {"CAT_RTS22", 34834, 1, false},
    {"CAT_DTR22", 34835, 1, false},
    {"cat_typname2", 34836, 50, false},
    {"ncatmode2", 34886, 1, false},
    {"ncatmoder2", 34887, 1, false},
    {"ncatzurueck2", 34888, 1, false},
    {"mitcatcomm22_", 34889, 1, true},
    {"wm2010", 34890, 1, true},
    {"catmodetrx12", 34891, 11, false},
    {"catmodetrx22", 34902, 11, false},
    {"catmodetrx32", 34913, 11, false},
    {"catmodetrx42", 34924, 11, false},
    {"catmodetrx52", 34935, 11, false},
    {"catmodetrx62", 34946, 11, false},
    {"catmodeprog12", 34957, 11, false},
    {"catmodeprog22", 34968, 11, false},
    {"catmodeprog32", 34979, 11, false},
    {"catmodeprog42", 34990, 11, false},
    {"catmodeprog52", 35001, 11, false},
    {"catmodeprog62", 35012, 11, false},
    {"catoffsetvon12", 35023, 8, false},
    {"catoffsetvon22", 35031, 8, false},
    {"catoffsetvon32", 35039, 8, false},
    {"catoffsetbis12", 35047, 8, false},
    {"catoffsetbis22", 35055, 8, false},
    {"catoffsetbis32", 35063, 8, false},
    {"catoffset12", 35071, 8, false},
    {"catoffset22", 35079, 8, false},
    {"catoffset32", 35087, 8, false},
    {"gstatbestaetigtzeichen", 35095, 21, false},
    {"lotwimporteqslssetzen", 35116, 1, false},
    {"lotwimportneqslrsetzen", 35117, 1, false},
    {"lotwimporteqslutcsetzen", 35118, 1, false},
    {"lotwimporteqslaendern", 35119, 1, false},
    {"lotwimporteqslsc", 35120, 1, false},
    {"lotwimporteqslrc", 35121, 1, false},
    {"lotwimportneqslrsttausch", 35122, 1, false},
    {"qrzcom_user", 35123, 21, false},
    {"qrzcom_pw1", 35144, 21, false},
    {"nHauptfensterwegbeiLE", 35165, 1, false},
    {"fontscalevonwindows", 35166, 1, false},
    {"L7_1", 35167, 11, false},
    {"L8_1", 35178, 11, false},
    {"L9_1", 35189, 11, false},
    {"L10_1", 35200, 11, false},
    {"M7_1", 35211, 11, false},
    {"M8_1", 35222, 11, false},
    {"M9_1", 35233, 11, false},
    {"M10_1", 35244, 11, false},
    {"L7vis", 35255, 1, false},
    {"L8vis", 35256, 1, false},
    {"L9vis", 35257, 1, false},
    {"L10vis", 35258, 1, false},
    {"M7vis", 35259, 1, false},
    {"M8vis", 35260, 1, false},
    {"M9vis", 35261, 1, false},
    {"M10vis", 35262, 1, false},
    {"L7doc", 35263, 1, false},
    {"L8doc", 35264, 1, false},
    {"L9doc", 35265, 1, false},
    {"L10doc", 35266, 1, false},
    {"M7doc", 35267, 1, false},
    {"M8doc", 35268, 1, false},
    {"M9doc", 35269, 1, false},
    {"M10doc", 35270, 1, false},
    {"L7link", 35271, 1, false},
    {"L8link", 35272, 1, false},
    {"L9link", 35273, 1, false},
    {"L10link", 35274, 1, false},
    {"M7link", 35275, 1, false},
    {"M8link", 35276, 1, false},
    {"M9link", 35277, 1, false},
    {"M10link", 35278, 1, false},
    {"L1auto", 35279, 1, false},
    {"L2auto", 35280, 1, false},
    {"L3auto", 35281, 1, false},
    {"L4auto", 35282, 1, false},
    {"L5auto", 35283, 1, false},
    {"L6auto", 35284, 1, false},
    {"L7auto", 35285, 1, false},
    {"L8auto", 35286, 1, false},
    {"L9auto", 35287, 1, false},
    {"L10auto", 35288, 1, false},
    {"schnellstartleiste", 35289, 1, false},
    {"nGlobusZeigen", 35290, 1, false},
    {"Rotor_Baud1", 35291, 7, false},
    {"Rotor_Port1", 35298, 1, false},
    {"Rotor_Timer", 35299, 1, false},
    {"Rotor_Intervall", 35300, 2, false},
    {"Rotor_auto", 35302, 1, false},
    {"Rotor_VCC1", 35303, 1, false},
    {"Rotor_1SB1", 35304, 1, false},
    {"Rotor_Typ1", 35305, 21, false},
    {"DatumESC", 35326, 1, false},
    {"clustersplitterKarteStatHochkant", 35327, 4, false},
    {"clustersplitterobenuntenHochkant", 35331, 4, false},
    {"nschnellstartunterseiten", 35335, 1, false},
    {"eqslinboxwidth", 35336, 2, false},
    {"eqslergebniswidth", 35338, 2, false},
    {"nLEListesofortaktualisieren", 35340, 1, false},
    {"L1schreibw", 35341, 1, false},
    {"L2schreibw", 35342, 1, false},
    {"L3schreibw", 35343, 1, false},
    {"L4schreibw", 35344, 1, false},
    {"L5schreibw", 35345, 1, false},
    {"L6schreibw", 35346, 1, false},
    {"L7schreibw", 35347, 1, false},
    {"L8schreibw", 35348, 1, false},
    {"L9schreibw", 35349, 1, false},
    {"L10schreibw", 35350, 1, false},
    {"M1schreibw", 35351, 1, false},
    {"M2schreibw", 35352, 1, false},
    {"M3schreibw", 35353, 1, false},
    {"M4schreibw", 35354, 1, false},
    {"M5schreibw", 35355, 1, false},
    {"M6schreibw", 35356, 1, false},
    {"M7schreibw", 35357, 1, false},
    {"M8schreibw", 35358, 1, false},
    {"M9schreibw", 35359, 1, false},
    {"M10schreibw", 35360, 1, false},
    {"nLockwindow_alt", 35361, 1, true},
    {"callprefix", 35362, 5, false},
    {"nSatGrayline", 35367, 1, false},
    {"OnlineLogimporteqslssetzen", 35368, 1, false},
    {"OnlineLogimportneqslrsetzen", 35369, 1, false},
    {"OnlineLogimporteqslutcsetzen", 35370, 1, false},
    {"OnlineLogimporteqslaendern", 35371, 1, false},
    {"OnlineLogimporteqslsc", 35372, 1, false},
    {"OnlineLogimporteqslrc", 35373, 1, false},
    {"OnlineLogimportneqslrsttausch", 35374, 1, false},
    {"Rotor_cluster", 35375, 1, false},
    {"nLEVerzoegerung", 35376, 1, false},
    {"nStartInfo", 35377, 1, true},
    {"StartInfoDatum", 35378, 9, false},
    {"nQRZscroll", 35387, 1, false},
    {"UpdLetztDXCCFotos", 35388, 4, false},
    {"UpdDownloadDXCCFotos", 35392, 1, true},
    {"CAT_verzoegert", 35393, 1, false},
    {"FotosOrbelle", 35394, 1, false},
    {"FotosScan", 35395, 1, false},
    {"FotosOP", 35396, 1, false},
    {"FotosQSL", 35397, 1, false},
    {"FotosEQSL", 35398, 1, false},
    {"sQSLversendenDruck", 35399, 21, false},
    {"MEAbfrageBeiStart", 35420, 1, false},
    {"backupkeinefotos", 35421, 1, false},
    {"nMitAutoDSNummer", 35422, 1, false},
    {"CATautotrennen1", 35423, 1, false},
    {"CATautotrennen2", 35424, 1, false},
    {"LastLotwMember", 35425, 4, false},
    {"LasteqslMember", 35429, 4, false},
    {"chat_immer", 35433, 1, false},
    {"chat_nurfriends_unbenutzt", 35434, 1, true},
    {"chat_nurfreunde", 35435, 1, false},
    {"chat_position", 35436, 1, false},
    {"chat_LEChatZeile", 35437, 1, false},
    {"Farbschema", 35438, 31, false},
    {"VVName", 35469, 21, false},
    {"VYLOM", 35490, 1, false},
    {"Projektsortierung", 35491, 1, false},
    {"UpdLetztUpdBeta", 35492, 4, false},
    {"LEPositionFavoriten", 35496, 1, false},
    {"LEMerkeFavoriten", 35497, 1, false},
    {"LEPosxyFavoriten", 35498, 2, false},
    {"Chrome_veraltet", 35500, 1, true},
    {"nSATauto", 35501, 1, false},
    {"Satautoldatum", 35502, 4, false},
    {"HintergrundNacht", 35506, 4, false},
    {"HintergrundWin10", 35510, 4, false},
    {"nLEListeleer", 35514, 1, false},
    {"reserved_35515", 35515, 24, true},
    {"ModiZusTab2", 35539, 160, false},
    {"ExportOptionenImmer", 35699, 1, false},
    {"AllFontNameEig", 35700, 1, false},
    {"nbackupUnterverzeichnis_auto", 35701, 1, false},
    {"nautobackup_neu", 35702, 1, false},
    {"nLCschnellsuche", 35703, 1, false},
    {"nLCschnellsuchefrei", 35704, 1, false},
    {"zeilenabstand", 35705, 1, false},
    {"nSuchfeldSQL", 35706, 1, false},
    {"SortDatumVierteljahr_alt", 35707, 1, false},
    {"letztCallDatenPruefung", 35708, 4, false},
    {"nCloudOnlineLog", 35712, 1, false},
    {"nFensteranfasser_alt", 35713, 1, false},
    {"UpdLetztCallHGAendDatum", 35714, 20, false},
    {"Sound_Geraet1", 35734, 71, false},
    {"Sound_Volume1", 35805, 1, false},
    {"Sound_Freq1", 35806, 2, false},
    {"Sound_WPMSpeed1", 35808, 1, true},
    {"Sound_Zeichenabstand1", 35809, 1, false},
    {"Sound_Geraet2", 35810, 71, true},
    {"Sound_Volume2", 35881, 1, true},
    {"Sound_Freq2", 35882, 2, true},
    {"Sound_WPMSpeed2", 35884, 1, true},
    {"Sound_Zeichenabstand2", 35885, 1, true},
    {"KeyerTyp", 35886, 1, false},
    {"WinKey_Baud", 35887, 7, false},
    {"WinKey_Port", 35894, 1, false},
    {"WinKey_VCC", 35895, 1, false},
    {"Keyer_CAT_Hersteller", 35896, 1, false},
    {"Keyer_CAT_Typ", 35897, 1, false},
    {"Keyer_CAT_typname", 35898, 50, false},
    {"Keyer_CAT_Baud", 35948, 7, false},
    {"Keyer_CAT_Port", 35955, 1, false},
    {"Keyer_CAT_Adr", 35956, 5, false},
    {"Keyer_CAT_1SB", 35961, 1, false},
    {"Keyer_CAT_nVCC", 35962, 1, false},
    {"Keyer_CAT_RTS1", 35963, 1, false},
    {"Keyer_CAT_RTS2", 35964, 1, false},
    {"Keyer_CAT_DTR", 35965, 1, false},
    {"Keyer_PTT_Hersteller", 35966, 1, true},
    {"Keyer_PTT_Typ", 35967, 1, true},
    {"Keyer_PTT_Baud", 35968, 7, false},
    {"Keyer_PTT_Port", 35975, 1, false},
    {"Keyer_PTT_1SB", 35976, 1, false},
    {"Keyer_PTT_VCC", 35977, 1, false},
    {"WinKey_1SB", 35978, 1, false},
    {"Keyer_PTT_WPMSpeed", 35979, 1, true},
    {"Keyer_PTT_Line", 35980, 1, false},
    {"Keyer_CAT_TRXNr", 35981, 1, false},
    {"Keyer_CAT_BPMSpeed", 35982, 2, false},
    {"Keyer_PTT_BPMSpeed", 35984, 2, false},
    {"Sound_BPMSpeed1", 35986, 2, false},
    {"Sound_BPMSpeed2", 35988, 2, true},
    {"WinKey_BPMSpeed", 35990, 2, false},
    {"Keyer_Texte1_1", 35992, 256, false},
    {"Keyer_Texte1_2", 36248, 256, false},
    {"Keyer_Texte2_1", 36504, 256, false},
    {"Keyer_Texte2_2", 36760, 256, false},
    {"Keyer_Kuerzel1", 37016, 120, false},
    {"Keyer_Frei1", 37136, 12, false},
    {"Keyer_Kuerzel2", 37148, 120, false},
    {"Keyer_Frei2", 37268, 12, false},
    {"Keyer_Merken1", 37280, 12, false},
    {"Keyer_Merken2", 37292, 12, false},
    {"Keyer_MonitorSound", 37304, 1, false},
    {"Keyer_NullNeun", 37305, 1, false},
    {"Keyer_Betriebszeichen", 37306, 1, false},
    {"Keyer_Schema_", 37307, 1, true},
    {"Keyer_autoATaste1", 37308, 1, false},
    {"Keyer_autoATaste2", 37309, 1, false},
    {"Keyer_Antwortauto", 37310, 1, false},
    {"Keyer_NullNeun2", 37311, 1, false},
    {"Keyer_autoATaste3", 37312, 1, false},
    {"Keyer_Texte3_1", 37313, 256, false},
    {"Keyer_Texte3_2", 37569, 256, false},
    {"Keyer_Kuerzel3", 37825, 120, false},
    {"Keyer_Frei3", 37945, 12, false},
    {"Keyer_Merken3", 37957, 12, false},
    {"Keyer_Slash", 37969, 1, false},
    {"Keyer_Endeauto", 37970, 1, false},
    {"Keyer_autoETaste1", 37971, 1, false},
    {"Keyer_autoETaste2", 37972, 1, false},
    {"Keyer_autoETaste3", 37973, 1, false},
    {"Keyer_Slash2", 37974, 1, false},
    {"Keyer_Sofortsenden", 37975, 1, false},
    {"AutoqslBaender4", 37976, 1, false},
    {"Keyer_StopESC", 37977, 1, false},
    {"AutoqslBaender60", 37978, 1, false},
    {"M1_2", 37979, 5, false},
    {"M2_2", 37984, 5, false},
    {"M3_2", 37989, 5, false},
    {"M4_2", 37994, 5, false},
    {"M5_2", 37999, 5, false},
    {"M6_2", 38004, 5, false},
    {"M7_2", 38009, 5, false},
    {"M8_2", 38014, 5, false},
    {"M9_2", 38019, 5, false},
    {"M10_2", 38024, 5, false},
    {"L1_2", 38029, 5, false},
    {"L2_2", 38034, 5, false},
    {"L3_2", 38039, 5, false},
    {"L4_2", 38044, 5, false},
    {"L5_2", 38049, 5, false},
    {"L6_2", 38054, 5, false},
    {"L7_2", 38059, 5, false},
    {"L8_2", 38064, 5, false},
    {"L9_2", 38069, 5, false},
    {"L10_2", 38074, 5, false},
    {"FotoKomplettEinlesen", 38079, 1, false},
    {"appClusterZARadorWWV", 38080, 1, true},
    {"appcluster160", 38081, 1, true},
    {"appCluster80", 38082, 1, true},
    {"appCluster60", 38083, 1, true},
    {"appCluster40", 38084, 1, true},
    {"appCluster30", 38085, 1, true},
    {"appCluster20", 38086, 1, true},
    {"appCluster17", 38087, 1, true},
    {"appCluster15", 38088, 1, true},
    {"appCluster12", 38089, 1, true},
    {"appCluster10", 38090, 1, true},
    {"appCluster6", 38091, 1, true},
    {"appCluster4", 38092, 1, true},
    {"appCluster2", 38093, 1, true},
    {"appCluster70c", 38094, 1, true},
    {"appCluster23c", 38095, 1, true},
    {"appCluster13c", 38096, 1, true},
    {"appCluster9c", 38097, 1, true},
    {"appCluster3c", 38098, 1, true},
    {"apphoehenanpassung", 38099, 1, true},
    {"appLocatorSensorMode", 38100, 1, true},
    {"appAudioCluster", 38101, 1, true},
    {"appAudioLex", 38102, 1, true},
    {"appAudioQSO", 38103, 1, true},
    {"appAudioClusterVoice", 38104, 1, true},
    {"appClusterHintergrund", 38105, 1, true},
    {"appClusterHintergrundAudio", 38106, 1, true},
    {"appCluster6c", 38107, 1, true},
    {"appinitialisiert", 38108, 1, true},
    {"appSchriftgroesse", 38109, 1, true},
    {"appnQSODatumAuto", 38110, 1, true},
    {"appnQSOZeitauto", 38111, 1, true},
    {"appQSOSWL", 38112, 1, true},
    {"appnQSOModeAnpassung", 38113, 1, true},
    {"appnQSOLocPref", 38114, 1, true},
    {"appnQSORSTAnpassung", 38115, 1, true},
    {"appQSOQSLs", 38116, 4, true},
    {"appQSLZeile1", 38120, 51, true},
    {"appQSLZeile2", 38171, 51, true},
    {"appQSLZeile3", 38222, 51, true},
    {"appQSLZeile4", 38273, 51, true},
    {"appQSLLayout", 38324, 1, true},
    {"appName", 38325, 51, true},
    {"appStrasse", 38376, 51, true},
    {"appOrt", 38427, 51, true},
    {"appLand", 38478, 51, true},
    {"nstart3d", 38529, 1, true},
    {"appQSOHistoryFixieren", 38530, 1, true},
    {"napplog", 38531, 1, true},
    {"AppKVLog", 38532, 4, true},
    {"AppLadenStatistik", 38536, 1, true},
    {"AppLadenCallListe", 38537, 1, true},
    {"AppUpdLetztCallDaten", 38538, 4, true},
    {"AppUpdLetztCallLoc", 38542, 4, true},
    {"AppUpdLetztDOKDaten", 38546, 4, true},
    {"AppDatum", 38550, 9, true},
    {"AppVersionMO", 38559, 1, true},
    {"AppVersionPK", 38560, 1, true},
    {"AppGlobCall", 38561, 20, true},
    {"AppQSLCallColor", 38581, 4, true},
    {"AppEingabenOhneUppercase", 38585, 1, true},
    {"nAppListBoxVollBtn_alt", 38586, 1, true},
    {"appQSLSuffix", 38587, 4, true},
    {"externadifanzeigen", 38591, 1, false},
    {"wsjtxanzeigen", 38592, 1, false},
    {"wsjtxadresse", 38593, 21, false},
    {"wsjtxport", 38614, 6, false},
    {"topalarmwidth", 38620, 2, false},
    {"topalarmheight", 38622, 2, false},
    {"topalarmleft", 38624, 2, false},
    {"topalarmtop", 38626, 2, false},
    {"topalarmrechts", 38628, 2, false},
    {"topalarmlinks", 38630, 2, false},
    {"topalarmlog", 38632, 1, false},
    {"topalarmstat", 38633, 1, false},
    {"topalarmhochkant", 38634, 1, false},
    {"LastWSJTXProject", 38635, 2, true},
    {"AppBluetooth", 38637, 1, false},
    {"ModeGruppeRTTY", 38638, 1, false},
    {"ModeGruppeAmtor", 38639, 1, false},
    {"ModeGruppePactor", 38640, 1, false},
    {"ModeGruppefax", 38641, 1, false},
    {"ModeGruppesstv", 38642, 1, false},
    {"ModeGruppeatv", 38643, 1, false},
    {"chat_LEChatAuto", 38644, 1, false},
    {"nContScaleFelder", 38645, 1, false},
    {"nContScaleListe", 38646, 1, false},
    {"nContScaleAndere", 38647, 1, false},
    {"nContScaleSpeichern", 38648, 1, false},
    {"ContScaleI", 38649, 2, false},
    {"nhttps_alle", 38651, 1, false},
    {"nCloudAnonym", 38652, 1, false},
    {"updatebereitinfo", 38653, 1, false},
    {"StartInfo_neu", 38654, 1, false},
    {"Datenschutz_autoexport", 38655, 1, false},
    {"DatenschutzNr", 38656, 2, false},
    {"CloudOnlineLog_neu", 38658, 1, false},
    {"Calldatenfrage", 38659, 1, false},
    {"fleissigeUnterstuetzer", 38660, 1, false},
    {"NutzeApp", 38661, 1, false},
    {"dxalarmleft", 38662, 2, false},
    {"dxalarmtop", 38664, 2, false},
    {"dxalarmheight", 38666, 2, false},
    {"dxalarmwidth", 38668, 2, false},
    {"dxalarmstate", 38670, 1, false},
    {"BandgrenzenIARU", 38671, 1, false},
    {"LexEinstellungen", 38672, 1, false},
    {"nCallbookOptimierung", 38673, 1, true},
    {"reserved_38674", 38674, 1, true},
    {"reserved_38675", 38675, 1, true},
    {"nAppListBoxVollBtn_neu", 38676, 1, true},
    {"externadifanzeigenListe", 38677, 1, false},
    {"webseitefest", 38678, 1, false},
    {"nNavigationskarte", 38679, 1, false},
    {"nCat_Standardtimer1", 38680, 1, false},
    {"externadifhrdfast", 38681, 1, true},
    {"nspaltenrelativ", 38682, 1, false},
    {"eqslimportausinbox", 38683, 1, false},
    {"ExportmitQSL", 38684, 20, false},
    {"ExportmitQSLnicht", 38704, 20, false},
    {"eqslimportinboxhaken", 38724, 1, false},
    {"wedbProgEndeLetzteKW", 38725, 1, false},
    {"wedbProgEndeLetzterMonat", 38726, 1, false},
    {"webdbnaktiv", 38727, 20, false},
    {"lotwexportweb", 38747, 1, false},
    {"contestwebabfrageLoc", 38748, 1, true},
    {"CBauto_alteversion", 38749, 1, false},
    {"externadifvorgaben", 38750, 1, false},
    {"externadif1auto", 38751, 1, false},
    {"externadif2auto", 38752, 1, false},
    {"externadif3auto", 38753, 1, false},
    {"appqrcodeaufloesung", 38754, 11, true},
    {"nLabelRSTrErsetzung", 38765, 1, false},
    {"StartBildnrNeu", 38766, 2, false},
    {"ROzuVaz_Aktiv", 38768, 1, false},
    {"ROzuVaz_CatImmer", 38769, 1, false},
    {"ROzuVaz_offAnzeigen", 38770, 1, false},
    {"ExternADIFimmer", 38771, 1, false},
    {"ROzuVaz_merken", 38772, 1, false},
    {"ROzuVaz_lastmode", 38773, 9, false},
    {"ROzuVaz_lastfreq", 38782, 8, false},
    {"https_onlinelog", 38790, 1, false},
    {"napphttps", 38791, 1, true},
    {"contestwebabfrageName", 38792, 1, true},
    {"eqslimportfotobox", 38793, 1, false},
    {"Keyer_Schnellspeichern", 38794, 1, false},
    {"neqslfotobox_autospeichern", 38795, 1, false},
    {"webabfragen", 38796, 1, false},
    {"ROzuVaz_infotext_nurwennonair", 38797, 1, false},
    {"MaxBildgroesse", 38798, 1, false},
    {"nWebAsynchron", 38799, 1, false},
    {"nPreloads", 38800, 1, false},
    {"Clusterkarteanzeige", 38801, 1, false},
    {"Clusterkarteschriftschwarz_alt", 38802, 1, false},
    {"nCat_Standardtimer2", 38803, 1, false},
    {"nQSLVorschlag", 38804, 1, false},
    {"Edge", 38805, 1, false},
    {"appPC_IP", 38806, 16, true},
    {"ClusterkarteKontrast_alt", 38822, 1, false},
    {"qrzcom_pw2", 38823, 11, false},
    {"KarteColorStat", 38834, 4, false},
    {"KarteLocColorStat", 38838, 4, false},
    {"Stat_DiagrammDashboard", 38842, 7, false},
    {"Stat_DiagrammDashboardZeitablaufZR", 38849, 1, false},
    {"Stat_DiagrammDashboardZeitraumZR", 38850, 1, false},
    {"Stat_KarteDashboard", 38851, 7, false},
    {"nStat_AnzeigeGearbeitetImDiagramm", 38858, 1, false},
    {"nStat_AnzeigeBestaetigtImDiagramm", 38859, 1, false},
    {"Stat_MitDeleted", 38860, 1, false},
    {"Stat_MitSDOK", 38861, 1, false},
    {"nKarteDXCCListe", 38862, 1, false},
    {"nKarteOrteListe", 38863, 1, false},
    {"SatKarteFestland_bunt", 38864, 4, false},
    {"satnurhoerbar", 38868, 1, false},
    {"satnuraktiv", 38869, 1, false},
    {"satnurfavoriten", 38870, 1, false},
    {"SatKartePhysis", 38871, 1, false},
    {"nDLKarteAuto", 38872, 1, false},
    {"nKartePrefixInteraktiv", 38873, 1, false},
    {"AuswahlQSOKeynr", 38874, 1, false},
    {"GlobAktSat", 38875, 31, false},
    {"ClusterKarteFestlandFarbe_bunt", 38906, 4, false},
    {"ClusterKarteWasserFarbe_bunt", 38910, 4, false},
    {"ClusterKarteLocFarbe_bunt", 38914, 4, false},
    {"ClusterKarteLocFett", 38918, 1, false},
    {"nClusterKarteWassertransparent_bunt", 38919, 1, false},
    {"SatKarteWasser_bunt", 38920, 4, false},
    {"nSatKarteWassertransparent_bunt", 38924, 1, false},
    {"SatKartePhysisBunt", 38925, 1, false},
    {"SatKarteKontrast", 38926, 1, false},
    {"Hauptfoto_geaendert", 38927, 4, false},
    {"nletzteSuchbegriffe_anzeigen", 38931, 1, false},
    {"nletzteSuchbegriffe_speichern", 38932, 1, false},
    {"nzeilenabstandGrossAllg", 38933, 1, false},
    {"spaltencolor", 38934, 4, false},
    {"nSpaltenHervorhebenAllg", 38938, 1, false},
    {"ClusterBrowSpalten", 38939, 11, false},
    {"nClusterspaltenauto", 38950, 1, false},
    {"nClusterbandplangross", 38951, 1, false},
    {"nClusterspaltenlinien", 38952, 1, false},
    {"ClusterGrossSpaltenVerkleinert", 38953, 200, false},
    {"nStat_TabelleSchriftAnpassen", 39153, 1, false},
    {"ClusterKarteShapesgross", 39154, 1, false},
    {"ClusterBrowMax", 39155, 1, false},
    {"ClusterDXCCname", 39156, 1, false},
    {"ClusterDXCCflagge", 39157, 1, false},
    {"SpaltenHervorhebenLog", 39158, 1, false},
    {"Update_GleichUebersicht", 39159, 1, false},
    {"Update_ReleaseInfoGross", 39160, 1, false},
    {"Update_KeineCalldaten", 39161, 1, false},
    {"Update_KeineDXCCFotos", 39162, 1, false},
    {"Contest_ZARador", 39163, 1, false},
    {"Contest_Statistik", 39164, 1, false},
    {"Contest_Karte", 39165, 1, false},
    {"nEdge_nochnicht", 39166, 1, true},
    {"nClusterbandplanmodi", 39167, 1, false},
    {"DXCCAwardSplitterBrowLeft", 39168, 2, false},
    {"DXCCAwardSplitterZFTop", 39170, 2, false},
    {"DXCCAwardZFMitDXCCListe", 39172, 1, false},
    {"Contest_alt", 39173, 1, false},
    {"Contest_KarteFestlandFarbe_bunt", 39174, 4, false},
    {"Contest_KarteWasserFarbe_bunt", 39178, 4, false},
    {"Contest_KarteLocFarbe_bunt", 39182, 4, false},
    {"Contest_KarteLocFett", 39186, 1, false},
    {"nContest_KarteWassertransparent_bunt", 39187, 1, false},
    {"HauptWinTopMax", 39188, 2, false},
    {"HauptWinLeftMax", 39190, 2, false},
    {"Contest_Multiinvers", 39192, 1, false},
    {"Stat_DiagrammLinien", 39193, 1, false},
    {"WebQSO_FensterKlein", 39194, 1, false},
    {"Contest_StatWidth", 39195, 2, false},
    {"Contest_KarteWidth", 39197, 2, false},
    {"Contest_LogWidth", 39199, 2, false},
    {"callfett", 39201, 1, false},
    {"Contest_RechtsWidthUKW", 39202, 2, false},
    {"Contest_RechtsWidthStd", 39204, 2, false},
    {"EMailFeld", 39206, 1, false},
    {"WebQSO_FensterVerbergen", 39207, 1, false},
    {"toolbarArr", 39208, 100, false},
    {"LC_DuplikatModeIgnorieren", 39308, 1, false},
    {"LC_DuplikatUTCIgnorieren", 39309, 1, false},
    {"LC_DuplikatBandStattFreq", 39310, 1, false},
    {"nLC_mitUebersicht", 39311, 1, false},
    {"nWebQSO_mitUebersicht", 39312, 1, false},
    {"nUebersichtsfensterAnimationen", 39313, 1, false},
    {"LE_EditAbstandGross", 39314, 1, false},
    {"aktal_endzeit", 39315, 1, false},
    {"aktal_station", 39316, 1, false},
    {"LE_hideminimiert", 39317, 1, false},
    {"Rechts_Expertenmodus", 39318, 1, false},
    {"Contest_QSOdirektsenden", 39319, 1, false},
    {"nichtbenutzt1", 39320, 1, true},
    {"nichtbenutzt2", 39321, 1, true},
    {"nichtbenutzt3", 39322, 1, true},
    {"nichtbenutzt4", 39323, 1, true},
    {"nichtbenutzt5", 39324, 1, true},
    {"nichtbenutzt6", 39325, 1, true},
    {"nichtbenutzt7", 39326, 1, true},
    {"nichtbenutzt8", 39327, 1, true},
    {"nichtbenutzt9", 39328, 1, true},
    {"nichtbenutzt10", 39329, 1, true},
    {"nichtbenutzt11", 39330, 1, true},
    {"nichtbenutzt12", 39331, 1, true},
    {"nichtbenutzt13", 39332, 1, true},
    {"nChat_HamsliveZeigen", 39333, 1, false},
    {"CAT_Hersteller3", 39334, 1, false},
    {"CAT_Typ3", 39335, 1, false},
    {"CAT_Baud3", 39336, 7, false},
    {"CAT_Port3", 39343, 1, false},
    {"CAT_Adr3", 39344, 5, false},
    {"nCAT_VCC3", 39349, 1, false},
    {"CAT_1SB3", 39350, 1, false},
    {"CAT_RTS13", 39351, 1, false},
    {"CAT_RTS23", 39352, 1, false},
    {"CAT_DTR23", 39353, 1, false},
    {"cat_typname3", 39354, 50, false},
    {"ncatmode3", 39404, 1, false},
    {"ncatmoder3", 39405, 1, false},
    {"ncatzurueck3", 39406, 1, false},
    {"mitcatcomm23_", 39407, 1, true},
    {"catoffsetvon13", 39408, 8, false},
    {"catoffsetvon23", 39416, 8, false},
    {"catoffsetvon33", 39424, 8, false},
    {"catoffsetbis13", 39432, 8, false},
    {"catoffsetbis23", 39440, 8, false},
    {"catoffsetbis33", 39448, 8, false},
    {"catoffset13", 39456, 8, false},
    {"catoffset23", 39464, 8, false},
    {"catoffset33", 39472, 8, false},
    {"CAT_Hersteller4", 39480, 1, false},
    {"CAT_Typ4", 39481, 1, false},
    {"CAT_Baud4", 39482, 7, false},
    {"CAT_Port4", 39489, 1, false},
    {"CAT_Adr4", 39490, 5, false},
    {"nCAT_VCC4", 39495, 1, false},
    {"CAT_1SB4", 39496, 1, false},
    {"CAT_RTS14", 39497, 1, false},
    {"CAT_RTS24", 39498, 1, false},
    {"CAT_DTR24", 39499, 1, false},
    {"cat_typname4", 39500, 50, false},
    {"ncatmode4", 39550, 1, false},
    {"ncatmoder4", 39551, 1, false},
    {"ncatzurueck4", 39552, 1, false},
    {"mitcatcomm24_", 39553, 1, true},
    {"catoffsetvon14", 39554, 8, false},
    {"catoffsetvon24", 39562, 8, false},
    {"catoffsetvon34", 39570, 8, false},
    {"catoffsetbis14", 39578, 8, false},
    {"catoffsetbis24", 39586, 8, false},
    {"catoffsetbis34", 39594, 8, false},
    {"catoffset14", 39602, 8, false},
    {"catoffset24", 39610, 8, false},
    {"catoffset34", 39618, 8, false},
    {"CATautotrennen3", 39626, 1, false},
    {"CATautotrennen4", 39627, 1, false},
    {"Rotor_Baud2", 39628, 7, false},
    {"Rotor_Port2", 39635, 1, false},
    {"Rotor_VCC2", 39636, 1, false},
    {"Rotor_1SB2", 39637, 1, false},
    {"Rotor_Typ2", 39638, 21, false},
    {"Rotor_Nr", 39659, 1, false},
    {"Update_KeinNeustart", 39660, 1, false},
    {"externadif4auto", 39661, 1, false},
    {"externadif5auto", 39662, 1, false},
    {"externadif6auto", 39663, 1, false},
    {"zeilenhervorhebenCluster", 39664, 1, false},
    {"dummy__", 39665, 1, true},
    {"lotwimportDataUmbenennen_FT4", 39666, 1, false},
    {"lotwimportDataUmbenennen_Vara", 39667, 1, false},
    {"Karte_FarbenNeutral_Festland_", 39668, 4, true},
    {"Karte_FarbenNeutral_Wassertransparent", 39672, 1, false},
    {"Karte_FarbenNeutral_Wasser_", 39673, 4, true},
    {"Karte_FarbenNeutral_Orte_", 39677, 4, true},
    {"Karte_FarbenNeutral_Ortsnamen_", 39681, 4, true},
    {"Karte_FarbenNeutral_Umrisse", 39685, 1, false},
    {"Karte_FarbenPhysis_Wassertransparent", 39686, 1, false},
    {"Karte_FarbenPolitisch_Wassertransparent", 39687, 1, false},
    {"Karte_FarbenDL_Wassertransparent", 39688, 1, false},
    {"Karte_Locatorfett", 39689, 1, false},
    {"Karte_Schriftgroesse", 39690, 1, false},
    {"Autobackhinweis_Wochentage", 39691, 1, false},
    {"nContest_AuswahlZuerst", 39692, 1, false},
    {"Cluster_BeimLetztenAufrufGenutzt", 39693, 1, false},
    {"nContest_KarteSpots15min", 39694, 1, false},
    {"Stat_MatrixBaenderDXCC", 39695, 31, false},
    {"Stat_MatrixBaenderDOK", 39726, 31, false},
    {"Stat_MatrixModiDXCC", 39757, 6, false},
    {"Stat_MatrixModiDOK", 39763, 6, false},
    {"farbenindexpolNacht", 39769, 1, false},
    {"farbenindexphysNacht", 39770, 1, false},
    {"farbenindexdlNacht", 39771, 1, false},
    {"farbenindexpolKontrast", 39772, 1, false},
    {"farbenindexphysKontrast", 39773, 1, false},
    {"farbenindexdlKontrast", 39774, 1, false},
    {"farbenpol2", 39775, 160, false},
    {"farbendl2", 39935, 160, false},
    {"FarbeNeutralFestland_bunt", 40095, 4, false},
    {"FarbeNeutralFestland_Nacht", 40099, 4, false},
    {"FarbeNeutralFestland_Kontrast", 40103, 4, false},
    {"FarbeNeutralWasser_bunt", 40107, 4, false},
    {"FarbeNeutralWasser_Nacht", 40111, 4, false},
    {"FarbeNeutralWasser_Kontrast", 40115, 4, false},
    {"FarbeNeutralStadt_bunt", 40119, 4, false},
    {"FarbeNeutralStadt_Nacht", 40123, 4, false},
    {"FarbeNeutralStadt_Kontrast", 40127, 4, false},
    {"FarbeNeutralOrtsnamen_bunt", 40131, 4, false},
    {"FarbeNeutralOrtsnamen_Nacht", 40135, 4, false},
    {"FarbeNeutralOrtsnamen_Kontrast", 40139, 4, false},
    {"FarbeNeutralLoc_bunt", 40143, 4, false},
    {"FarbeNeutralLoc_Nacht", 40147, 4, false},
    {"FarbeNeutralLoc_Kontrast", 40151, 4, false},
    {"Karte_KleineKreise", 40155, 1, false},
    {"nichtbenutzt14", 40156, 1, true},
    {"nKarte_ZoomSchalterAnzeigen", 40157, 1, false},
    {"nKarte_DetailSchalterAnzeigen", 40158, 1, false},
    {"nKarte_KoordinatenAnzeigen", 40159, 1, false},
    {"Karte_StatKreiseVoll", 40160, 1, false},
    {"Karte_StatKreiseGroesse", 40161, 1, false},
    {"BrowUebernahmeMax", 40162, 1, false},
    {"Rechts_MinMax", 40163, 1, false},
    {"Update_Exeneugroesse", 40164, 4, false},
    {"sQSLversendenEMail", 40168, 7, false},
    {"Label_AnsichtListe", 40175, 1, false},
    {"externadifloc", 40176, 1, false},
    {"Statistik_nurbestaetigtIOTA", 40177, 1, false},
    {"Statistik_nurbestaetigtDOK", 40178, 1, false},
    {"Statistik_nurbestaetigtLDK", 40179, 1, false},
    {"M1_3", 40180, 11, false},
    {"M2_3", 40191, 11, false},
    {"M3_3", 40202, 11, false},
    {"M4_3", 40213, 11, false},
    {"M5_3", 40224, 11, false},
    {"M6_3", 40235, 11, false},
    {"M7_3", 40246, 11, false},
    {"M8_3", 40257, 11, false},
    {"M9_3", 40268, 11, false},
    {"M10_3", 40279, 11, false},
    {"L1_3", 40290, 11, false},
    {"L2_3", 40301, 11, false},
    {"L3_3", 40312, 11, false},
    {"L4_3", 40323, 11, false},
    {"L5_3", 40334, 11, false},
    {"L6_3", 40345, 11, false},
    {"L7_3", 40356, 11, false},
    {"L8_3", 40367, 11, false},
    {"L9_3", 40378, 11, false},
    {"L10_3", 40389, 11, false},
    {"Label_DruckInBloecken", 40400, 1, false},
    {"nLabel_PlatzhalterBlau", 40401, 1, false},
    {"PageSkal", 40402, 2, false},
    {"Contest_MeldungenUnterdruecken", 40404, 1, false},
    {"import_nurqslr", 40405, 1, false},
    {"Export_DCLQTH", 40406, 1, false},
    {"iSucheSenden_alt", 40407, 1, true},
    {"nKarte_LEAutoZoom", 40408, 1, false},
    {"Kontrast", 40409, 1, false},
    {"UpdLetztPrefixCtyAendDatum", 40410, 20, false},
    {"Update_LastCheckprefixCtyDaten", 40430, 4, false},
    {"nDBListe_HintLabel", 40434, 1, false},
    {"KVCallCloudBatch", 40435, 1, false},
    {"CallbookParse1", 40436, 1, false},
    {"Nacht_KontrastSchwaecher", 40437, 1, false},
    {"AllFontBold", 40438, 1, false},
    {"LE_AnzeigeQSOsMitCallBeiEdit", 40439, 1, false},
    {"SatKarteFestland_nacht", 40440, 4, false},
    {"SatKarteWasser_nacht", 40444, 4, false},
    {"nSatKarteWassertransparent_nacht", 40448, 1, false},
    {"ClusterKarteFestlandFarbe_nacht", 40449, 4, false},
    {"ClusterKarteWasserFarbe_nacht", 40453, 4, false},
    {"ClusterKarteLocFarbe_nacht", 40457, 4, false},
    {"Contest_KarteFestlandFarbe_nacht", 40461, 4, false},
    {"Contest_KarteWasserFarbe_nacht", 40465, 4, false},
    {"Contest_KarteLocFarbe_nacht", 40469, 4, false},
    {"nClusterKarteWassertransparent_nacht", 40473, 1, false},
    {"nContest_KarteWassertransparent_nacht", 40474, 1, false},
    {"SatKarteFestland_kontrast", 40475, 4, false},
    {"SatKarteWasser_kontrast", 40479, 4, false},
    {"nSatKarteWassertransparent_kontrast", 40483, 1, false},
    {"ClusterKarteFestlandFarbe_kontrast", 40484, 4, false},
    {"ClusterKarteWasserFarbe_kontrast", 40488, 4, false},
    {"ClusterKarteLocFarbe_kontrast", 40492, 4, false},
    {"Contest_KarteFestlandFarbe_kontrast", 40496, 4, false},
    {"Contest_KarteWasserFarbe_kontrast", 40500, 4, false},
    {"Contest_KarteLocFarbe_kontrast", 40504, 4, false},
    {"nClusterKarteWassertransparent_kontrast", 40508, 1, false},
    {"nContest_KarteWassertransparent_kontrast", 40509, 1, false},
    {"farbenphysZusatz", 40510, 160, false},
    {"nKarte_Schriftunterlegung", 40670, 1, false},
    {"eqslimportSWL", 40671, 1, false},
    {"Label_EMailHGbildname", 40672, 256, false},
    {"LastKV6Layout", 40928, 1, false},
    {"nLE_FontskalSchalter_alt", 40929, 1, false},
    {"KalenderStartMitMo", 40930, 1, false},
    {"Contest_KarteSpotsImmer", 40931, 1, false},
    {"nKarte_AngabenTransparent", 40932, 1, false},
    {"Karte_SucheAn", 40933, 1, false},
    {"nLE_QSLviaAuto", 40934, 1, false},
    {"import_statcheckQSOEing", 40935, 1, true},
    {"nimport_statcheckImport", 40936, 1, false},
    {"import_statcheckFrage", 40937, 1, true},
    {"import_statcheckNeuCall", 40938, 1, false},
    {"import_statchecknichtgearbeitet", 40939, 1, false},
    {"import_statchecknichtbandg", 40940, 1, false},
    {"import_statchecknichtbandb", 40941, 1, false},
    {"import_statchecknichtbandmodeg", 40942, 1, false},
    {"import_statchecknichtbandmodeb", 40943, 1, false},
    {"import_statcheckFelder", 40944, 19, false},
    {"import_statcheckModi", 40963, 6, false},
    {"import_statcheckBaender", 40969, 17, false},
    {"import_statcheckmodialle", 40986, 1, false},
    {"import_statcheckBaender4", 40987, 1, false},
    {"import_statcheckBaender60", 40988, 1, false},
    {"nWasserzeichen", 40989, 1, false},
    {"SortDatumVierteljahr_KV7", 40990, 1, false},
    {"Fensteranfasser_KV7", 40991, 1, false},
    {"iSucheSenden_KV7", 40992, 1, false},
    {"kv7info", 40993, 1, false},
    {"EMailProg6", 40994, 1, false},
    {"LE_FontskalSchalterKV7", 40995, 1, false},
    {"Listen_fett", 40996, 1, false},
    {"Label_AnsichtListeKlein", 40997, 1, false},
    {"Liste_SeiteHochrunter", 40998, 1, false},
    {"kv7kv6info", 40999, 1, false},
    {"Stat_DXCluster_Baender_AlarmWieDX", 41000, 1, false},
    {"Stat_DXCluster_Modi_AlarmWieDX", 41001, 1, false},
    {"Stat_DXCluster_Baender_StatTabWieDX", 41002, 1, false},
    {"Stat_DXCluster_Modi_StatTabWieDX", 41003, 1, false},
    {"Stat_Uebersicht_DiagrammCallQSO", 41004, 1, false},
    {"webqso_nurwennaktiv", 41005, 1, false},
    {"LC_DuplikatModeGruppen", 41006, 1, false},
    {"Contest_ListeMitFreq", 41007, 1, false},
    {"nContest_ListeMitNameQTH", 41008, 1, false},
    {"LE_VRSTsdigi", 41009, 6, false},
    {"LE_VRSTrdigi", 41015, 6, false},
    {"dummy", 41021, 9387, true},
};
}  // namespace SetupKvZusFeld

