#pragma once

// The cursor and lock kinds that record sets are opened with.
namespace ADODB {

enum CursorTypeEnum { adOpenForwardOnly = 0, adOpenKeyset = 1, adOpenDynamic = 2, adOpenStatic = 3 };
enum LockTypeEnum { adLockReadOnly = 1, adLockPessimistic = 2, adLockOptimistic = 3, adLockBatchOptimistic = 4 };

} // namespace ADODB

// Options value for connections: no particular connect option.
inline constexpr long adConnectUnspecified = -1;
