// Routines of the termination documents (certificates) that the
// multi-relationship selector runs inside a print job it has begun, for the
// relationship it loaded into JVrek (with DRrek and JVMrek).
#pragma once

#include <string>

namespace lbx::szerzodes {

// The certificate of deducted contributions of the relationship.
struct KilepoJarulekIgNyomt {
    static constexpr const char* urlap = "TKilepoForm.JarulekIgNyomt";
    struct Be {
        int peldany = 1;
        std::string kelte;          // date of issue
        std::string helyseg;        // place of issue
        bool munkaltatoit = false;  // the employer's items listed too
    };
    struct Ki {};
};

// The EKHO certificate of the relationship (landscape job).
struct KilepoEKHOigazolas {
    static constexpr const char* urlap = "TKilepoForm.EKHOigazolas";
    struct Be {
        int peldany = 1;
        std::string kelte;
        std::string helyseg;
    };
    struct Ki {};
};

}  // namespace lbx::szerzodes
