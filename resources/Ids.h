// The control ids of the dialog templates (resources/dialogues/*.rc), named
// once for the templates and the code: the template reader knows these
// names, and the code reaches a control by them. One id may serve several
// dialogs; a name says what the control is.
#pragma once

// X(name, value), for the constants below and for the template reader.
#define QUORVEL_IDS_CONTROLES(X)                                                                   \
    X(IDC_STATIC, -1)                                                                              \
    /* 102, "Rechercher" */                                                                        \
    X(IDC_TEXTE, 1002)                                                                             \
    X(IDC_LISTE_TEMPS, 1003)                                                                       \
    X(IDC_TABLEAUX, 1050)                                                                          \
    X(IDC_RESULTAT, 1071)                                                                          \
    X(IDC_NEGATIVE, 1072)                                                                          \
    X(IDC_INTERROGATIVE, 1073)                                                                     \
    X(IDC_VOIX_ACTIVE, 1075)                                                                       \
    X(IDC_VOIX_PASSIVE, 1076)                                                                      \
    X(IDC_VOIX_PRONOMINALE, 1077)                                                                  \
    X(IDC_FEMININ, 1080)                                                                           \
    X(IDC_AUXILIAIRE_AVOIR, 1081)                                                                  \
    X(IDC_AUXILIAIRE_ETRE, 1082)                                                                   \
    /* 161, "Information" */                                                                       \
    X(IDC_SITE, 1033)                                                                              \
    X(IDC_MAIL, 1034)                                                                              \
    X(IDC_MISE_A_JOUR, 1035)                                                                       \
    X(IDC_INFORMATION, 1037)                                                                       \
    X(IDC_VERSION, 1062)                                                                           \
    /* 172, "Jouer" */                                                                             \
    X(IDC_JEU_VERBE, 1006)                                                                         \
    X(IDC_JEU_SOLUTION, 1039)                                                                      \
    X(IDC_JEU_VALIDE, 1040)                                                                        \
    X(IDC_JEU_SAISIE, 1041)                                                                        \
    X(IDC_JEU_ANNULE_SCORE, 1042)                                                                  \
    X(IDC_JEU_SCORE, 1067)                                                                         \
    X(IDC_JEU_REPONSE, 1068)                                                                       \
    X(IDC_JEU_PERSONNE, 1069)                                                                      \
    X(IDC_JEU_SUIVANT, 1070)                                                                       \
    X(IDC_JEU_CHOIX_VERBES, 1080)                                                                  \
    X(IDC_JEU_CHOIX_TEMPS, 1081)                                                                   \
    X(IDC_JEU_CHOIX_PERSONNE, 1082)                                                                \
    /* 176, "Détail du verbe" (also IDC_TABLEAUX, IDC_NEGATIVE, IDC_INTERROGATIVE) */             \
    X(IDC_LISTE_VERBES, 1049)                                                                      \
    X(IDC_ONGLETS, 1051)                                                                           \
    X(IDC_IMPRIMER, 1058)                                                                          \
    X(IDC_CHOIX_IMPRIMANTE, 1059)                                                                  \
    X(IDC_PRONOMINALE, 1063)                                                                       \
    X(IDC_PASSIVE, 1064)                                                                           \
    /* 179, "Option" */                                                                            \
    X(IDC_ACCENT, 1054)                                                                            \
    X(IDC_TOP, 1055)                                                                               \
    X(IDC_TVERBES, 1056)                                                                           \
    X(IDC_NB_VERBES, 1057)                                                                         \
    X(IDC_BARRE_TACHE, 1058)                                                                       \
    X(IDC_SMALL_RECHERCHE, 1059)                                                                   \
    X(IDC_COULEUR_VARNOK, 1077)                                                                    \
    X(IDC_COULEUR_TEXTE, 1078)

namespace quorvel {

#define QUORVEL_ID_CONSTANTE(nom, valeur) constexpr int nom = valeur;
QUORVEL_IDS_CONTROLES(QUORVEL_ID_CONSTANTE)
#undef QUORVEL_ID_CONSTANTE

} // namespace quorvel
