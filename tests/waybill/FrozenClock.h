#pragma once

#include "WaybillNumber.h"

// While alive, new waybill numbers are read from this clock, which stands
// still at the moment set, instead of from the system's.
class FrozenClock
{
public:
    explicit FrozenClock(const QDateTime &moment)
        : m_Moment(moment)
        , m_Previous(SetWaybillClock([this] { return m_Moment; }))
    {
    }
    ~FrozenClock() { SetWaybillClock(m_Previous); }
    FrozenClock(const FrozenClock &) = delete;
    FrozenClock &operator=(const FrozenClock &) = delete;

    void set(const QDateTime &moment) { m_Moment = moment; }

private:
    QDateTime m_Moment;
    WaybillClock m_Previous;
};
