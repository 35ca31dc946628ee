// QSL area: the QSL kinds with their marks, the automatic QSL suggestion and the dispatch marks.
#pragma once

#include "core/settings/setup_common.h"

// Fields, modes and bands with one condition choice (QSL suggestion, statistics check after import).
struct TAutoQSLCheck {
    Arr1<bool, 19> Felder;
    Arr1<bool, 7> Modi;
    Arr1<bool, 17> Baender;
    Byte Baender4 = 0;
    Byte Baender60 = 0;
    Byte neues_Call = 0;
    Byte nicht_gearbeitet = 0;
    Byte nicht_im_band_gearbeitet = 0;
    Byte nicht_im_band_bestaetigt = 0;
    Byte nicht_in_bandmode_gearbeitet = 0;
    Byte nicht_in_bandmode_bestaetigt = 0;
    bool operator==(const TAutoQSLCheck&) const = default;
};

struct ToSetupQSL {
    Arr1<String, 5> QSLart;
    Arr1<Char, 5> QSLbestaetigt;
    Arr1<Char, 5> QSLversenden;
    Arr1<Char, 5> QSLgesendet;
    Arr1<Char, 5> QSLempfangen;
    Arr1<TColor, 6> QSLfarbe_gc;
    String BestaetigtZeichen;
    TAutoQSLCheck AutoQSLCheck;
    Byte AutoQSLQSOEing = 0;
    Byte AutoQSLImport = 0;
    Byte AutoQSLNfuerkeine = 0;
    Byte AutoQSLFrage = 0;
    Char LastQSLsentExport = 0;
    Char QSLsentAutoQSL = 0;
    Char LastQSLsentDruck_ = 0;
    Char LastQSLsentEMail_ = 0;
    String sQSLversendenDruck_;
    String sQSLversendenEMail_;
    bool QSLVorschlag = false;
    bool EMailProg6 = false;
};
using PoSetupQSL = ToSetupQSL*;
