/*
 * Lets one container hold and clear pools of different component types.
 */
#pragma once

namespace zorez::pool {

class IClearAble {
public:
    virtual ~IClearAble() = default;
    virtual void Clear() = 0;
};

}  // namespace zorez::pool
