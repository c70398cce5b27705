// What the task service needs of the sound service: the currency sound of a claimed reward.
#pragma once

namespace Services {

class ICurrencySound {
public:
    virtual ~ICurrencySound() = default;
    virtual void PlayCurrencySound() = 0;
};

}  // namespace Services
