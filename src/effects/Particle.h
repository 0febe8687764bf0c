#pragma once
// One particle of an effect: position, speed and acceleration in screen pixels per time unit,
// colour and alpha (0..1) and the alpha it loses per time unit.
struct Particle {
    float sngX = 0, sngY = 0, sngSize = 0;
    float sngXSpeed = 0, sngYSpeed = 0, sngXAccel = 0, sngYAccel = 0;
    float sngR = 0, sngG = 0, sngB = 0, sngA = 0;
    float sngAlphaDecay = 0;

    void ResetIt(float x, float y, float xSpeed, float ySpeed, float xAccel, float yAccel, float size) {
        sngX = x, sngY = y, sngXSpeed = xSpeed, sngYSpeed = ySpeed, sngXAccel = xAccel, sngYAccel = yAccel;
        sngSize = size;
    }
    void ResetColor(float red, float green, float blue, float alpha, float decay) {
        sngR = red, sngG = green, sngB = blue, sngA = alpha, sngAlphaDecay = decay;
    }
    // One step of t time units; the position moves by the speed from before this step's
    // acceleration.
    void UpdateParticle(float t) {
        sngX += sngXSpeed * t;
        sngY += sngYSpeed * t;
        sngXSpeed += sngXAccel * t;
        sngYSpeed += sngYAccel * t;
        sngA -= sngAlphaDecay * t;
    }
    bool Alive() const { return sngA > 0; }
};
