#pragma once
// The platform's services as the course reaches them: one object passed in, so a test
// builds a course with a recording mixer, a list trace, a seeded random and a scripted
// simulator. Services a platform may lack (adverts, consent) are null there.

namespace platform {

class Stage;
class ClassRegistry;
class SoundMixer;
class DebugTrace;
class Random;
class Browser;
class AdService;
class ConsentService;
class ServicesCheck;
class PackageLibrary;
struct Settings;

struct Context {
    Stage& stage;
    ClassRegistry& classes;
    SoundMixer& mixer;
    DebugTrace& trace;
    Random& random;
    PackageLibrary* packages = nullptr;       // where package loaders read from
    Browser* browser = nullptr;
    AdService* ads = nullptr;                 // null: the platform has no advertising service
    ConsentService* consent = nullptr;        // null together with ads
    ServicesCheck* services_check = nullptr;
    const Settings* settings = nullptr;
};

}  // namespace platform
