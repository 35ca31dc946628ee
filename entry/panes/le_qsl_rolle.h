// QSL cards and pictures (kv_qsl) as the QSO entry reaches them: the picture store's answer for a
// call, the eQSL picture box and the QSL pictures of the entry's QSO.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

#include <memory>

class IEQSLFotoBoxCtrl;
class TdbProject;
class TLogEingabeAM;

class ILEQSL {
public:
    virtual ~ILEQSL() = default;
    // TdbFoto.FindeMitCall on the program's QSL picture store (qv false) or the QV store (qv true):
    // whether it holds a picture for the call. UI thread.
    virtual bool QSLBildImSpeicher(const String& call, bool qv) = 0;
    // TEQSLFotoBoxCtrl.Init with the application as owner and the logbook; nullptr: no picture
    // box. UI thread.
    virtual std::unique_ptr<IEQSLFotoBoxCtrl> ErstelleEQSLFotoBox(TdbProject* logbuch) = 0;
    // TFotoFkt.HoleQSLFoto for the entry's QSO (the "qsl" button). UI thread.
    virtual void QSLFoto(TLogEingabeAM* owner) = 0;
};

// Until QSL cards and pictures are there: the store holds no picture, and the picture box and the
// "qsl" button say that the module is missing.
class TLEQSLNull : public ILEQSL {
public:
    bool QSLBildImSpeicher(const String&, bool) override { return false; }
    std::unique_ptr<IEQSLFotoBoxCtrl> ErstelleEQSLFotoBox(TdbProject* logbuch) override;
    void QSLFoto(TLogEingabeAM* owner) override;
};

TRolle<ILEQSL>& LEQSLRolle();
inline ILEQSL& LEQSL() { return LEQSLRolle()(); }
