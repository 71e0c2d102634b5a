#pragma once

#include <QString>

class AdoConn;

// The company's name (GSMC of the first TX_Corp row); empty when there is none.
QString CompanyName(AdoConn &conn);
