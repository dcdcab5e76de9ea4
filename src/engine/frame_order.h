#pragma once

// The order of one frame, kept by Engine::RunFrame and checked by the
// lifecycle tests. Nothing else decides when a moment runs.
//
//  1. Input         the pointer state for this frame; presses on objects and
//                   the pointer leaving them (OnPress, OnPointerLeave).
//  2. Physics       for each fixed step the frame's game time allows:
//                   OnPhysicsStep of every started component, the physics
//                   world step, then contact and zone events (OnContactBegin,
//                   OnZoneEnter), delivered after the step.
//  3. Starts        OnStart, once, for every component switched on since the
//                   last frame; objects made during a start start too.
//  4. Frame steps   OnFrame of every started component, in order of making.
//  5. Routines      delayed calls that are due, then every routine whose wait
//                   is over.
//  6. Late steps    OnLateFrame.
//  7. Render        the world camera, then the interface canvas.
//  8. End of frame  routines waiting for the end of the frame.
//  9. Destruction   objects destroyed this frame: OnDisable, then OnDestroy,
//                   children along with their parents; handles go empty.
// 10. Scene change  a scene load asked for this frame replaces the scene;
//                   a background load advances one step.
//
// Creation (OnCreate, then OnEnable) is not a phase: it runs when an object
// is made, cloned or first switched on, whatever the phase; while a scene
// is being built it waits until the build ends.
