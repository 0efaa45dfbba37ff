#pragma once
// How a Super spends its hero's energy: whether a use is allowed now and the spending itself. Each Super
// makes one at its start-up; the kinds that pay per use, per second or per shot derive from this base,
// whose own test is that the hero is free to move. Main thread.

namespace Vorn::Character {

class Superpower;

class EnergyConsumer {
public:
    explicit EnergyConsumer(Superpower& owner) : superpower(owner) {}
    virtual ~EnergyConsumer() = default;
    EnergyConsumer(const EnergyConsumer&) = delete;
    EnergyConsumer& operator=(const EnergyConsumer&) = delete;

    virtual void Consume() = 0;
    /// The owner hero's movement is not disabled (strictly before now); false without a hero.
    virtual bool CanConsume();

    Superpower& superpower;

protected:
    /// The hero's energy (the authority's exact value, a client's whole number) and the Super's cost.
    float Energy() const;
    float Cost() const;
    /// Changes the hero's energy through its status rules (tiny changes are ignored there).
    void ModifyEnergy(float delta);
};

} // namespace Vorn::Character
