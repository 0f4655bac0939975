<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>Anaklasis</name>
    <message>
        <location filename="../mirror/anaklasis.cpp" line="+27"/>
        <source>POINT #%1=%2*RADIUS/100</source>
        <translation>ΣΗΜΕΙΟ #%1=%2*ΑΚΤΙΝΑ/100</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>INITIAL ANGLE=</source>
        <translation>ΑΡΧΙΚΗ ΓΩΝΙΑ=</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>CONCAVE MIRROR</source>
        <translation>ΚΟΙΛΟ ΚΑΤΟΠΤΡΟ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>distance of A</source>
        <translation>απόσταση του A</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>distance of B</source>
        <translation>απόσταση του B</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>initial angle</source>
        <translation>αρχική γωνία</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>BACK</source>
        <translation>ΠΙΣΩ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>END</source>
        <translation>ΤΕΛΟΣ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>EXPLANATIONS</source>
        <translation>ΕΠΕΞΗΓΗΣΕΙΣ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Animated solution</source>
        <translation>Κινούμενη λύση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>THEORY OF MIRRORS in School Science</source>
        <translation>ΘΕΩΡΙΑ ΚΑΤΟΠΤΡΩΝ της σχολικής Φυσικής</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Small Angle Bunch of Rays</source>
        <translation>Δέσμη ακτίνων μικρής γωνίας</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>axis angle</source>
        <translation>γωνία του άξονα</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>bunch angle</source>
        <translation>γωνία της δέσμης</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Angle =</source>
        <translation>Γωνία =</translation>
    </message>
    <message>
        <location filename="../mirror/animation.cpp" line="+47"/>
        <source>First Cut &amp; Following angle= </source>
        <translation>Πρώτο τμήμα &amp; εφεξής γωνία= </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Cut &amp; Following angle= </source>
        <translation>Δεύτερο τμήμα &amp; εφεξής γωνία= </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>               2*REFLECTION=</source>
        <translation>               2*ΑΝΑΚΛΑΣΗ=</translation>
    </message>
    <message>
        <location filename="../mirror/mirror_solution.cpp" line="+40"/>
        <source>Second  Cut:Following angle= </source>
        <translation>Δεύτερο τμήμα: εφεξής γωνία= </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Cut:Following angle= </source>
        <translation>Πρώτο τμήμα: εφεξής γωνία= </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Cut:Following angle = </source>
        <translation>Πρώτο τμήμα: εφεξής γωνία = </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Cut: Following angle= </source>
        <translation>Δεύτερο τμήμα: εφεξής γωνία= </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>       2*REFLECTION= </source>
        <translation>       2*ΑΝΑΚΛΑΣΗ= </translation>
    </message>
    <message>
        <location filename="../mirror/anaklasis.cpp" line="+51"/>
        <source>angle of axis= </source>
        <translation>γωνία άξονα= </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>angle= </source>
        <translation>γωνία= </translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+1"/>
        <source>%1 % of the radius</source>
        <translation>%1 % της ακτίνας</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
</context>
<context>
    <name>Eisagogiki</name>
    <message>
        <location filename="../introduction/eisagogiki.cpp" line="+17"/>
        <source>INTRODUCTION</source>
        <translation>ΕΙΣΑΓΩΓΗ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Two reflection problems that Verantes dealt with</source>
        <translation>Δύο προβλήματα ανάκλασης που μελέτησε ο Βεράντες</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a) The problem of lack of focus in a spherical mirror. A way to concentrate light by means of a composite mirror</source>
        <translation>α) Το πρόβλημα της έλλειψης εστίας στο σφαιρικό κάτοπτρο. Ένας τρόπος να συγκεντρωθεί το φως με σύνθετο κάτοπτρο</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>b) The famous Verantes problem of how many points on the surface of the mirror can connect throught reflection two other points (A and B) . There is  shown a connection with the theory of paraxial rays which is  taught regularly  in schools</source>
        <translation>β) Το γνωστό πρόβλημα του Βεράντες: από πόσα σημεία της επιφάνειας του κατόπτρου μπορεί να συνδεθούν μέσω ανάκλασης δύο άλλα σημεία (A και B). Φαίνεται και η σχέση του με τη θεωρία των παραξονικών ακτίνων που διδάσκεται στο σχολείο</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Verantes Mirrors: a drawing aid for the physics classroom</source>
        <translation>Κάτοπτρα του Βεράντες: σχεδιαστικό βοήθημα για το μάθημα της Φυσικής</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Composite Spherical Mirror</source>
        <translation>Σύνθετο σφαιρικό κάτοπτρο</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>How many points</source>
        <translation>Πόσα σημεία</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End</source>
        <translation>Τέλος</translation>
    </message>
</context>
<context>
    <name>Etiketa</name>
    <message>
        <location filename="../curves/angle_curves.cpp" line="+42"/>
        <location line="+3"/>
        <source>The angle of a radius of a point on the circle</source>
        <translation>Η γωνία της ακτίνας ενός σημείου του κύκλου</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>with the line from this point to point A</source>
        <translation>με την ευθεία από το σημείο αυτό προς το A</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>with the line from this point to point B</source>
        <translation>με την ευθεία από το σημείο αυτό προς το B</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> the points at which the red and green curves</source>
        <translation> τα σημεία όπου τέμνονται η κόκκινη και η πράσινη</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> cut, give the points at which</source>
        <translation> καμπύλη δίνουν τα σημεία για τα οποία</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> the reflected ray passes through </source>
        <translation> η ανακλώμενη ακτίνα περνά από </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>point B</source>
        <translation>το σημείο B</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>TO CHANGE THE CURVES click on &apos;total number of point&apos;</source>
        <translation>ΓΙΑ ΝΑ ΑΛΛΑΞΟΥΝ ΟΙ ΚΑΜΠΥΛΕΣ πατήστε «Πλήθος σημείων»</translation>
    </message>
    <message>
        <location filename="../curves/etiketa.cpp" line="+9"/>
        <source>LEGEND</source>
        <translation>ΥΠΟΜΝΗΜΑ</translation>
    </message>
    <message>
        <location filename="../mirror/angle_diagram.cpp" line="+80"/>
        <source>2*REFLECTION</source>
        <translation>2*ΑΝΑΚΛΑΣΗ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FOLLOWING ANGLE</source>
        <translation>ΕΦΕΞΗΣ ΓΩΝΙΑ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verantes has shown that at most </source>
        <translation>Ο Βεράντες έδειξε ότι το πολύ </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4 points on the mirror can join two </source>
        <translation>4 σημεία του κατόπτρου ενώνουν δύο </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> given points through reflection</source>
        <translation> δοσμένα σημεία μέσω ανάκλασης</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>&apos;FIRST CUT&apos; </source>
        <translation>«ΠΡΩΤΟ ΤΜΗΜΑ» </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of points&lt;=3</source>
        <translation>Πλήθος σημείων&lt;=3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;SECOND CUT&apos; </source>
        <translation>«ΔΕΥΤΕΡΟ ΤΜΗΜΑ» </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of points=1 </source>
        <translation>Πλήθος σημείων=1 </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare the value of the angle called</source>
        <translation>Συγκρίνετε την τιμή της γωνίας που λέγεται</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FOLLOWING angle</source>
        <translation>ΕΦΕΞΗΣ γωνία</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>with the value of the angle &apos;2xREFLECTION&apos;</source>
        <translation>με την τιμή της γωνίας «2xΑΝΑΚΛΑΣΗ»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(REFLECTION DOUBLING)&apos;</source>
        <translation>(ΔΙΠΛΑΣΙΑΣΜΟΣ ΑΝΑΚΛΑΣΗΣ)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>for 4 values the 3 </source>
        <translation>για 4 τιμές οι 3 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>correspond to the &apos;FIRST CUT&apos;</source>
        <translation>αντιστοιχούν στο «ΠΡΩΤΟ ΤΜΗΜΑ»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verantes has proven that it is impossible</source>
        <translation>Ο Βεράντες απέδειξε ότι είναι αδύνατον</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>to have more than one point on the </source>
        <translation>να υπάρχουν περισσότερα από ένα σημεία στο </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;FIRST CUT&apos; where</source>
        <translation>«ΠΡΩΤΟ ΤΜΗΜΑ» όπου</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FOLLOWING&gt;REFLECTIION DOUBLING</source>
        <translation>ΕΦΕΞΗΣ&gt;ΔΙΠΛΑΣΙΑΣΜΟΣ ΑΝΑΚΛΑΣΗΣ</translation>
    </message>
</context>
<context>
    <name>Explananaklasis</name>
    <message>
        <location filename="../explain/explananaklasis.cpp" line="+11"/>
        <source>EXPLANATIONS</source>
        <translation>ΕΠΕΞΗΓΗΣΕΙΣ</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>THE PROBLEM OF JOINING TWO POINTS A and B THROUGH REFLECTION</source>
        <translation>ΤΟ ΠΡΟΒΛΗΜΑ ΤΗΣ ΣΥΝΔΕΣΗΣ ΔΥΟ ΣΗΜΕΙΩΝ A ΚΑΙ B ΜΕΣΩ ΑΝΑΚΛΑΣΗΣ</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>THE FOLLOWING ANGLE AND THE DOUBLING OF REFLECTION (2*REFLECTION)</source>
        <translation>Η ΕΦΕΞΗΣ ΓΩΝΙΑ ΚΑΙ Ο ΔΙΠΛΑΣΙΑΣΜΟΣ ΤΗΣ ΑΝΑΚΛΑΣΗΣ (2*ΑΝΑΚΛΑΣΗ)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>THE &apos;FIRST CUT&apos; AND THE &apos;SECOND CUT&apos;</source>
        <translation>ΤΟ «ΠΡΩΤΟ» ΚΑΙ ΤΟ «ΔΕΥΤΕΡΟ ΤΜΗΜΑ»</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CONNECTION WITH THE THEORY OF MIRRORS AS IT IS TAUGHT IN SCHOOLS</source>
        <translation>ΣΧΕΣΗ ΜΕ ΤΗ ΘΕΩΡΙΑ ΤΩΝ ΚΑΤΟΠΤΡΩΝ ΟΠΩΣ ΔΙΔΑΣΚΕΤΑΙ ΣΤΟ ΣΧΟΛΕΙΟ</translation>
    </message>
</context>
<context>
    <name>MirrorProblem</name>
    <message>
        <location filename="../curves/mirror_problem.cpp" line="+25"/>
        <source>1 reflection point</source>
        <translation>1 σημείο ανάκλασης</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 reflection points</source>
        <translation>%1 σημεία ανάκλασης</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>P%1 at %2°</source>
        <translation>P%1 στις %2°</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A at %1 % of the radius, %2°; B at %3 %; %4</source>
        <translation>A στο %1 % της ακτίνας, %2°· B στο %3 %· %4</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>reflection point at %1°</source>
        <translation>σημείο ανάκλασης στις %1°</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>image at infinity</source>
        <translation>είδωλο στο άπειρο</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>virtual image point at %1 % of the radius, %2°</source>
        <translation>φανταστικό είδωλο στο %1 % της ακτίνας, %2°</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>image point at %1 % of the radius, %2°</source>
        <translation>είδωλο στο %1 % της ακτίνας, %2°</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the bunch&apos;s rays do not cross</source>
        <translation>οι ακτίνες της δέσμης δεν τέμνονται</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the bunch&apos;s rays cross within %1 % of the radius of the focus</source>
        <translation>οι ακτίνες της δέσμης τέμνονται σε απόσταση έως %1 % της ακτίνας από την εστία</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the bunch&apos;s rays cross within %1 % of the radius of the image point</source>
        <translation>οι ακτίνες της δέσμης τέμνονται σε απόσταση έως %1 % της ακτίνας από το είδωλο</translation>
    </message>
</context>
<context>
    <name>PictureDialogs</name>
    <message>
        <location filename="../forms/qt/picture_dialogs.cpp" line="+50"/>
        <source>PNG picture (*.png)</source>
        <translation>Εικόνα PNG (*.png)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SVG vector picture (*.svg)</source>
        <translation>Διανυσματική εικόνα SVG (*.svg)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Save picture</source>
        <translation>Αποθήκευση εικόνας</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>picture</source>
        <translation>εικόνα</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A file name cannot contain double quotes (&quot;).</source>
        <translation>Ένα όνομα αρχείου δεν μπορεί να περιέχει διπλά εισαγωγικά (&quot;).</translation>
    </message>
</context>
<context>
    <name>PictureOutput</name>
    <message>
        <location filename="../forms/qt/picture_output.cpp" line="+127"/>
        <source>Something other than a file has this name.</source>
        <translation>Αυτό το όνομα το έχει κάτι που δεν είναι αρχείο.</translation>
    </message>
</context>
<context>
    <name>Prosegisisferas</name>
    <message>
        <location filename="../composite/prosegisisferas.cpp" line="+21"/>
        <source>second mirror</source>
        <translation>2ο κάτοπτρο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>third mirror</source>
        <translation>3ο κάτοπτρο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fourth mirror</source>
        <translation>4ο κάτοπτρο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fifth mirror</source>
        <translation>5ο κάτοπτρο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sixth mirror</source>
        <translation>6ο κάτοπτρο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>seventh mirror</source>
        <translation>7ο κάτοπτρο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eight mirror</source>
        <translation>8ο κάτοπτρο</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>eighth mirror</source>
        <translation>8ο κάτοπτρο</translation>
    </message>
    <message>
        <location line="-94"/>
        <source>ninth mirror</source>
        <translation>9ο κάτοπτρο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tenth mirror</source>
        <translation>10ο κάτοπτρο</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>eleventh mirror</source>
        <translation>11ο κάτοπτρο</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Verantes&apos;s Algorithm</source>
        <translation>Ο αλγόριθμος του Βεράντες</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>initial angle</source>
        <translation>αρχική γωνία</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>angle of the first mirror</source>
        <translation>γωνία του πρώτου κατόπτρου</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>INTRODUCTION</source>
        <translation>ΕΙΣΑΓΩΓΗ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>END</source>
        <translation>ΤΕΛΟΣ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EXPLANATIONS</source>
        <translation>ΕΠΕΞΗΓΗΣΕΙΣ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mirrors to the left</source>
        <translation>Κάτοπτρα αριστερά</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mirrors to the right</source>
        <translation>Κάτοπτρα δεξιά</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>maximum number of mirrors</source>
        <translation>μέγιστο πλήθος κατόπτρων</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHOW PARABOLAS</source>
        <translation>ΕΜΦΑΝΙΣΗ ΠΑΡΑΒΟΛΩΝ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>first mirror</source>
        <translation>1ο κάτοπτρο</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Initial Angle of the mirrors = </source>
        <translation>Αρχική γωνία των κατόπτρων = </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Initial angle %1°, mirror angle %2°: %3 of %4 mirrors built; D at %5 %, E at %6 % of the radius</source>
        <translation>Αρχική γωνία %1°, γωνία κατόπτρου %2°: κατασκευάστηκαν %3 από %4 κάτοπτρα· D στο %5 %, E στο %6 % της ακτίνας</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>INITIAL ANGLE= </source>
        <translation>ΑΡΧΙΚΗ ΓΩΝΙΑ= </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Maximum number of mirrors=</source>
        <translation>Μέγιστο πλήθος κατόπτρων=</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Initial Angle of the mirrors= </source>
        <translation>Αρχική γωνία των κατόπτρων= </translation>
    </message>
    <message>
        <location filename="../composite/rays_display.cpp" line="+92"/>
        <source>Pink Parabola has as focal point (E+D)/2</source>
        <translation>Η ροζ παραβολή έχει εστία το (E+D)/2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange  Parabola has as focal point D</source>
        <translation>Η πορτοκαλί παραβολή έχει εστία το D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black Parabola has as focal point E</source>
        <translation>Η μαύρη παραβολή έχει εστία το E</translation>
    </message>
    <message>
        <location filename="../composite/composite_chain.cpp" line="+38"/>
        <location filename="../composite/prosegisisferas.cpp" line="-106"/>
        <source>Show incident and</source>
        <translation>Εμφάνιση προσπιπτουσών και</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../composite/prosegisisferas.cpp" line="+0"/>
        <source>reflected rays from:</source>
        <translation>ανακλώμενων ακτίνων από:</translation>
    </message>
    <message>
        <location filename="../composite/prosegisisferas.cpp" line="+76"/>
        <source>Try a smaller angle</source>
        <translation>Δοκιμάστε μικρότερη γωνία</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+5"/>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>mirrors at most: %1</source>
        <translation>κάτοπτρα το πολύ: %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 of %2 mirrors built</source>
        <translation>κατασκευάστηκαν %1 από %2 κάτοπτρα</translation>
    </message>
</context>
<context>
    <name>ResultAnnouncer</name>
    <message>
        <location filename="../forms/announcer.cpp" line="+14"/>
        <source>%1; %2</source>
        <translation>%1· %2</translation>
    </message>
</context>
<context>
    <name>RunningAnimation</name>
    <message>
        <location filename="../forms/frame_clock.cpp" line="+22"/>
        <source>Space: pause
Esc: stop</source>
        <translation>Διάστημα: παύση
Esc: διακοπή</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Paused
Space: go on
Esc: stop</source>
        <translation>Σε παύση
Διάστημα: συνέχεια
Esc: διακοπή</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Animation started. Space: pause, Esc: stop</source>
        <translation>Η κίνηση ξεκίνησε. Διάστημα: παύση, Esc: διακοπή</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Animation stopped</source>
        <translation>Η κίνηση διακόπηκε</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Animation ended</source>
        <translation>Η κίνηση τελείωσε</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Animation stopped: %1</source>
        <translation>Η κίνηση διακόπηκε: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Animation ended: %1</source>
        <translation>Η κίνηση τελείωσε: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Going on</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paused. Space: go on, Esc: stop</source>
        <translation>Σε παύση. Διάστημα: συνέχεια, Esc: διακοπή</translation>
    </message>
</context>
<context>
    <name>Simianaklasis</name>
    <message>
        <location filename="../curves/follow_curves.cpp" line="+148"/>
        <source>Angle at which the two points are joined= </source>
        <translation>Γωνία στην οποία ενώνονται τα δύο σημεία= </translation>
    </message>
    <message>
        <location filename="../curves/simianaklasis.cpp" line="+79"/>
        <source>CURVES FOR THE ANGLES</source>
        <translation>ΚΑΜΠΥΛΕΣ ΤΩΝ ΓΩΝΙΩΝ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Total number of point</source>
        <translation>Πλήθος σημείων</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Animated solution</source>
        <translation>Κινούμενη λύση</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FOLLOW THE CURVES</source>
        <translation>ΠΟΡΕΙΑ ΣΤΙΣ ΚΑΜΠΥΛΕΣ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BACK</source>
        <translation>ΠΙΣΩ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>END</source>
        <translation>ΤΕΛΟΣ</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <location filename="../app/startup.cpp" line="+99"/>
        <source>verantes-mirrors: on Wayland without X the windows cannot be placed as designed. Start it through XWayland with QT_QPA_PLATFORM=xcb, which needs the xwayland package and a desktop that runs it (GNOME and KDE Plasma do).</source>
        <translation>verantes-mirrors: σε Wayland χωρίς X τα παράθυρα δεν μπορούν να τοποθετηθούν όπως σχεδιάστηκαν. Ξεκινήστε το μέσω XWayland με QT_QPA_PLATFORM=xcb, που χρειάζεται το πακέτο xwayland και μια επιφάνεια εργασίας που το εκτελεί (το GNOME και το KDE Plasma το κάνουν).</translation>
    </message>
</context>
<context>
    <name>Sxoliasferas</name>
    <message>
        <location filename="../explain/sxoliasferas.cpp" line="+10"/>
        <source>EXPLANATIONS</source>
        <translation>ΕΠΕΞΗΓΗΣΕΙΣ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Angles</source>
        <translation>Γωνίες</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How to see the incident and reflected rays</source>
        <translation>Πώς βλέπουμε τις προσπίπτουσες και τις ανακλώμενες ακτίνες</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mirrors to the right and mirrors to the left</source>
        <translation>Κάτοπτρα δεξιά και κάτοπτρα αριστερά</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Parabolas</source>
        <translation>Παραβολές</translation>
    </message>
</context>
<context>
    <name>Tomes</name>
    <message>
        <location filename="../mirror/tomes.cpp" line="+87"/>
        <source>center x =</source>
        <translation>κέντρο x =</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>center y =</source>
        <translation>κέντρο y =</translation>
    </message>
    <message>
        <location filename="../mirror/small_angle_bunch.cpp" line="+56"/>
        <source>IMAGE OF PRINCIPAL RAYS  IMAGINARY</source>
        <translation>ΕΙΔΩΛΟ ΚΥΡΙΩΝ ΑΚΤΙΝΩΝ  ΦΑΝΤΑΣΤΙΚΟ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>YELLOW POINT: IMAGE OF PRINCIPAL RAYS</source>
        <translation>ΚΙΤΡΙΝΟ ΣΗΜΕΙΟ: ΕΙΔΩΛΟ ΚΥΡΙΩΝ ΑΚΤΙΝΩΝ</translation>
    </message>
    <message>
        <location filename="../mirror/tomes.cpp" line="-60"/>
        <source>ZOOMING</source>
        <translation>ΜΕΓΕΘΥΝΣΗ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>zoom</source>
        <translation>μεγέθυνση</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>centre x</source>
        <translation>κέντρο x</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>centre y</source>
        <translation>κέντρο y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>center y=0</source>
        <translation>κέντρο y=0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>center x=0</source>
        <translation>κέντρο x=0</translation>
    </message>
</context>
<context>
    <name>VectorPictures</name>
    <message>
        <location filename="../forms/qt/vector_pictures.cpp" line="+38"/>
        <source>The part of the program that writes SVG pictures and prints could not be loaded: %1</source>
        <translation>Το μέρος του προγράμματος που γράφει εικόνες SVG και εκτυπώνει δεν μπόρεσε να φορτωθεί: %1</translation>
    </message>
</context>
<context>
    <name>explanation_texts</name>
    <message>
        <location filename="../explain/explanation_texts.h" line="+11"/>
        <source>In this form the &apos;initial angle of the mirrors&apos; refers to the the angle that is formed by the radii that join the limits of the first mirror (points A0,A1) .The INITIAL ANGLE refers to the angle of the radius to A1 with the horizontal axis for the mirrors to the right and the angle of the radius to A0 for the mirrors to the left.</source>
        <translation>Σε αυτή την οθόνη η «αρχική γωνία των κατόπτρων» είναι η γωνία που σχηματίζουν οι ακτίνες του κύκλου οι οποίες ενώνουν τα άκρα του πρώτου κατόπτρου (σημεία A0, A1). Η ΑΡΧΙΚΗ ΓΩΝΙΑ είναι η γωνία της ακτίνας προς το A1 με τον οριζόντιο άξονα για τα κάτοπτρα δεξιά, και η γωνία της ακτίνας προς το A0 για τα κάτοπτρα αριστερά.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To study the incident and reflected rays you have to check the appropriate check boxes which appear on the right side of the screen as you add them by clicking on the SCROLL BAR on the upper right corner</source>
        <translation>Για να μελετήσετε τις προσπίπτουσες και τις ανακλώμενες ακτίνες, επιλέξτε τα αντίστοιχα πλαίσια στη δεξιά πλευρά της οθόνης· αυτά εμφανίζονται καθώς προσθέτετε κάτοπτρα με τη ΓΡΑΜΜΗ ΚΥΛΙΣΗΣ πάνω δεξιά.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Thalorin, the ancient Greek Geometer and Physicist first thought of constructing parabolic mirrors to focus the light. In this legend he managed to make them by using many small plane mirrors. Verantes also gave formulae for the parabolic mirrors which were called at that time &apos;burning mirrors&apos;. There are three parabolic mirrors: The orange with focal point the point D, the pink which has as a focal point the point (E+D)/2 and the black parabolic mirror with focal point the point E. As you can see no one of the parabolae fits exactly on the composite spherical mirror.</source>
        <translation>Ο Θάλωριν, ο αρχαίος Έλληνας γεωμέτρης και φυσικός, σκέφτηκε πρώτος να κατασκευάσει παραβολικά κάτοπτρα για να εστιάσει το φως. Κατά την παράδοση τα κατασκεύασε από πολλά μικρά επίπεδα κάτοπτρα. Ο Βεράντες έδωσε επίσης τύπους για τα παραβολικά κάτοπτρα, που τότε ονομάζονταν «καυστικά κάτοπτρα». Εμφανίζονται τρία παραβολικά κάτοπτρα: το πορτοκαλί με εστία το σημείο D, το ροζ με εστία το σημείο (E+D)/2 και το μαύρο με εστία το σημείο E. Όπως βλέπετε, καμία από τις παραβολές δεν ταιριάζει ακριβώς στο σύνθετο σφαιρικό κάτοπτρο.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>MIRRORS TO THE RIGHT permits the addition of more mirrors to the right. As it can be seen there is a limit on the number of mirrors to the right. The size of the mirrors increases and this causes problems because some of the reflected rays from the first added mirrors are intercepted by the next mirrors. By adding MIRRORS TO THE LEFT the mirrors are smaller and there is no problem of rays not reaching the ED &apos;focus&apos; of the composite mirror. You can see that the &apos;focus&apos; ED increases if the size of the mirrors increases. The size of ED decreases if the size of the mirrors decreases and also the problem of the interception of rays is eliminated. The LIGHT BLUE lines indicates the limiting rays of each mirror if they were not intercepted. The RED LINES show the actual rays.</source>
        <translation>Η επιλογή ΚΑΤΟΠΤΡΑ ΔΕΞΙΑ προσθέτει κι άλλα κάτοπτρα προς τα δεξιά. Όπως φαίνεται, το πλήθος των κατόπτρων προς τα δεξιά έχει όριο. Το μέγεθος των κατόπτρων μεγαλώνει, και αυτό δημιουργεί πρόβλημα, γιατί μερικές ανακλώμενες ακτίνες των πρώτων κατόπτρων που προστέθηκαν ανακόπτονται από τα επόμενα κάτοπτρα. Με την προσθήκη ΚΑΤΟΠΤΡΩΝ ΑΡΙΣΤΕΡΑ τα κάτοπτρα είναι μικρότερα και καμία ακτίνα δεν χάνει την «εστία» ED του σύνθετου κατόπτρου. Βλέπετε ότι η «εστία» ED μεγαλώνει όταν μεγαλώνει το μέγεθος των κατόπτρων. Το ED μικραίνει όταν μικραίνει το μέγεθος των κατόπτρων, και τότε παύει και το πρόβλημα της ανακοπής των ακτίνων. Οι ΓΑΛΑΖΙΕΣ γραμμές δείχνουν τις οριακές ακτίνες κάθε κατόπτρου, αν δεν ανακόπτονταν. Οι ΚΟΚΚΙΝΕΣ ΓΡΑΜΜΕΣ δείχνουν τις πραγματικές ακτίνες.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This problem refers to the number of points P on a concave mirror that can join two given points A &amp; B through reflection. Verantes wanted to explain the appearance of images. If the source of light is A and the eye is B, according to his theory of vision each reflected ray corresponds to a different image.</source>
        <translation>Το πρόβλημα αφορά το πλήθος των σημείων P ενός κοίλου κατόπτρου που μπορούν να ενώσουν μέσω ανάκλασης δύο δοσμένα σημεία A και B. Ο Βεράντες ήθελε να εξηγήσει την εμφάνιση των ειδώλων. Αν η πηγή του φωτός είναι το A και το μάτι το B, τότε, σύμφωνα με τη θεωρία του για την όραση, σε κάθε ανακλώμενη ακτίνα αντιστοιχεί διαφορετικό είδωλο.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The  &apos;Following angle&apos; =180° - angle formed by the radii that join A and B to the centre of the mirror. The angle &apos;doubling of reflection&apos; is formed by the incident and reflected rays. </source>
        <translation>Η «εφεξής γωνία» = 180° - η γωνία που σχηματίζουν οι ακτίνες του κύκλου οι οποίες ενώνουν τα A και B με το κέντρο του κατόπτρου. Η γωνία «διπλασιασμός της ανάκλασης» σχηματίζεται από την προσπίπτουσα και την ανακλώμενη ακτίνα.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The &apos;first cut&apos; is the arc between the radii on where are located the points A abd B.  The  &apos;second cut&apos; is the opposite arc.</source>
        <translation>Το «πρώτο τμήμα» είναι το τόξο ανάμεσα στις ακτίνες του κύκλου πάνω στις οποίες βρίσκονται τα σημεία A και B. Το «δεύτερο τμήμα» είναι το απέναντι τόξο.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Usually in School Science it is stated that only reflected rays of paraxial rays pass through one point.  As it can be seen this is an approximation but a very good one. The YELLOW point is the image point that can be found using the principal rays.As it can be seen in ZOOMING the points where the BLUE LINES (bunch of rays forming a small angle) cross each other and the YELLOW POINT coincide only for paraxial rays.</source>
        <translation>Στη σχολική Φυσική λέγεται συνήθως ότι μόνο οι ανακλώμενες των παραξονικών ακτίνων περνούν από ένα σημείο. Όπως φαίνεται, αυτό είναι μια προσέγγιση, αλλά πολύ καλή. Το ΚΙΤΡΙΝΟ σημείο είναι το είδωλο που βρίσκεται με τις κύριες ακτίνες. Όπως φαίνεται στη ΜΕΓΕΘΥΝΣΗ, τα σημεία όπου τέμνονται οι ΜΠΛΕ ΓΡΑΜΜΕΣ (δέσμη ακτίνων μικρής γωνίας) και το ΚΙΤΡΙΝΟ ΣΗΜΕΙΟ συμπίπτουν μόνο για παραξονικές ακτίνες.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The BLUE LINES appear when the check box &apos;Theory of mirrors in SCHOOL SCIENCE &apos; is checked . Then appears the check box &apos;Small angle bunch of rays&apos;. Shown also is the ray that is incident on the top of the optical axis and the reflected ray at equal angles.The other principal ray shown is the parallel to the axis which according to the theory taught is reflected through the focus (focal distance =radius/2) and their cut is the YELLOW point. The school science approximation is shown by two RED LINES, one tangential which is the mirror and one passing through the centre, which is the OPTICAL AXIS.</source>
        <translation>Οι ΜΠΛΕ ΓΡΑΜΜΕΣ εμφανίζονται όταν επιλεγεί το πλαίσιο «ΘΕΩΡΙΑ ΚΑΤΟΠΤΡΩΝ της σχολικής Φυσικής». Τότε εμφανίζεται το πλαίσιο «Δέσμη ακτίνων μικρής γωνίας». Φαίνεται επίσης η ακτίνα που προσπίπτει στην κορυφή του κατόπτρου, πάνω στον οπτικό άξονα, και η ανακλώμενη, με ίσες γωνίες. Η άλλη κύρια ακτίνα που φαίνεται είναι η παράλληλη προς τον άξονα, η οποία, σύμφωνα με τη θεωρία που διδάσκεται, ανακλάται περνώντας από την εστία (εστιακή απόσταση = ακτίνα/2)· το σημείο τομής τους είναι το ΚΙΤΡΙΝΟ σημείο. Η προσέγγιση της σχολικής Φυσικής φαίνεται με δύο ΚΟΚΚΙΝΕΣ ΓΡΑΜΜΕΣ: μία εφαπτόμενη, που είναι το κάτοπτρο, και μία που περνά από το κέντρο, τον ΟΠΤΙΚΟ ΑΞΟΝΑ.</translation>
    </message>
</context>
<context>
    <name>forms::MsgBox</name>
    <message>
        <location filename="../forms/message_box.cpp" line="+16"/>
        <source>Verantes Mirrors</source>
        <translation>Κάτοπτρα του Βεράντες</translation>
    </message>
</context>
<context>
    <name>forms::Page</name>
    <message>
        <location filename="../forms/web/back_end.cpp" line="+61"/>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Verantes Mirrors has ended. Reload the page to start it again.</source>
        <translation>Τα Κάτοπτρα του Βεράντες τερμάτισαν. Φορτώστε ξανά τη σελίδα για να ξεκινήσουν πάλι.</translation>
    </message>
</context>
<context>
    <name>forms::PictureMenu</name>
    <message>
        <location filename="../forms/qt/picture_menu.cpp" line="+21"/>
        <location filename="../forms/web/picture_menu.cpp" line="+26"/>
        <source>Copy picture</source>
        <translation>Αντιγραφή εικόνας</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save picture...</source>
        <translation>Αποθήκευση εικόνας...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../forms/web/picture_menu.cpp" line="+3"/>
        <source>Print...</source>
        <translation>Εκτύπωση...</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../forms/web/picture_menu.cpp" line="+1"/>
        <source>Projector mode</source>
        <translation>Λειτουργία προβολέα</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../forms/web/picture_menu.cpp" line="+1"/>
        <source>Explanations</source>
        <translation>Επεξηγήσεις</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../forms/web/picture_menu.cpp" line="+1"/>
        <source>About</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Η εικόνα δεν μπόρεσε να αποθηκευτεί ως %1:
%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The picture could not be printed:
%1</source>
        <translation>Η εικόνα δεν μπόρεσε να εκτυπωθεί:
%1</translation>
    </message>
    <message>
        <location filename="../forms/about.cpp" line="+7"/>
        <source>A drawing aid for the physics classroom: reflection in concave and composite spherical mirrors.</source>
        <translation>Βοήθημα σχεδίασης για το μάθημα της φυσικής: ανάκλαση σε κοίλα και σύνθετα σφαιρικά κάτοπτρα.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Licence: MIT (Expat)</source>
        <translation>Άδεια: MIT (Expat)</translation>
    </message>
    <message>
        <location filename="../forms/web/picture_menu.cpp" line="-5"/>
        <source>Save as PNG picture</source>
        <translation>Αποθήκευση ως εικόνα PNG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save as SVG vector picture</source>
        <translation>Αποθήκευση ως διανυσματική εικόνα SVG</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>The browser did not let the picture be copied.</source>
        <translation>Ο φυλλομετρητής δεν επέτρεψε την αντιγραφή της εικόνας.</translation>
    </message>
</context>
<context>
    <name>forms::TitleStrip</name>
    <message>
        <location filename="../forms/qt/title_strip.cpp" line="+30"/>
        <location filename="../forms/web/form.cpp" line="+26"/>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
</TS>
